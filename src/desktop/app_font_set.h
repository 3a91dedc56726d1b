// The app's own small font set. Qt's font database enumerates every font fontconfig
// offers before the first text is laid out; with a desktop's few hundred fonts that is
// the largest single cost of the first frame. The app draws with four families only
// (theme.cpp), so before the QApplication exists it gives fontconfig a configuration that
// offers just their files, with the system's default rendering settings.
//
//   UseAppFontSet(AppFontFiles());
//   QApplication app(argc, argv);
//
// Threads: the main thread, before Qt starts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

// The files of the theme's families at their Debian paths (fonts-noto-core,
// fonts-dejavu-core): Noto Sans, Noto Sans Devanagari, DejaVu Sans and DejaVu Sans Mono.
std::vector<std::filesystem::path> AppFontFiles();

// The fontconfig document of the app's font set: it refuses every font but `files`, names
// no font folder (UseAppFontSet adds the files themselves) and sets how they are drawn.
std::string AppFontConfig(const std::vector<std::filesystem::path>& files);

enum class FontSetChoice { kAppFonts, kSystemFonts };

// Makes `files` the only fonts fontconfig offers to this process. When one of them is
// missing, or fontconfig refuses the configuration, the system configuration stays and
// the log says why.
FontSetChoice UseAppFontSet(const std::vector<std::filesystem::path>& files);

}  // namespace desktop
