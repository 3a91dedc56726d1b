#include "desktop/app_font_set.h"

#include <fontconfig/fontconfig.h>

#include <QString>

#include <set>
#include <system_error>

#include "platform/log/log.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

std::string XmlEscaped(const fs::path& path) {
  return QString::fromStdString(path.string()).toHtmlEscaped().toStdString();
}

// The settings of Debian's default configuration (conf.d: hinting slight, antialiasing,
// the default LCD filter) that decide how these fonts are drawn, added only where
// nothing else set them; the user's own fontconfig file comes after, as on the system.
constexpr char kRendering[] = R"(  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>
)";

}  // namespace

std::vector<fs::path> AppFontFiles() {
  const fs::path noto = "/usr/share/fonts/truetype/noto";
  const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
  return {noto / "NotoSans-Regular.ttf",
          noto / "NotoSans-Bold.ttf",
          noto / "NotoSans-Italic.ttf",
          noto / "NotoSans-BoldItalic.ttf",
          noto / "NotoSansDevanagari-Regular.ttf",
          noto / "NotoSansDevanagari-Bold.ttf",
          dejavu / "DejaVuSans.ttf",
          dejavu / "DejaVuSans-Bold.ttf",
          dejavu / "DejaVuSansMono.ttf",
          dejavu / "DejaVuSansMono-Bold.ttf"};
}

std::string AppFontConfig(const std::vector<fs::path>& files) {
  std::set<fs::path> folders;
  for (const fs::path& file : files)
    folders.insert(file.parent_path());
  std::string xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n";
  // The folders' caches are the system's, built when the font packages were installed.
  for (const fs::path& folder : folders)
    xml += "  <dir>" + XmlEscaped(folder) + "</dir>\n";
  xml +=
      "  <cachedir>/var/cache/fontconfig</cachedir>\n"
      "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n";
  // Every font of those folders is refused but the listed files. The folders themselves
  // are not matched against these rules, only their fonts and subfolders.
  xml += "  <selectfont>\n    <rejectfont><glob>*</glob></rejectfont>\n    <acceptfont>\n";
  for (const fs::path& file : files)
    xml += "      <glob>" + XmlEscaped(file) + "</glob>\n";
  xml += "    </acceptfont>\n  </selectfont>\n";
  xml += kRendering;
  xml += "</fontconfig>\n";
  return xml;
}

FontSetChoice UseAppFontSet(const std::vector<fs::path>& files) {
  for (const fs::path& file : files) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      platform::LogInfo("Fonts: " + file.string() +
                        " is not installed; drawing with the system's fonts");
      return FontSetChoice::kSystemFonts;
    }
  }
  const std::string document = AppFontConfig(files);
  FcConfig* config = FcConfigCreate();
  const bool built = config != nullptr &&
                     FcConfigParseAndLoadFromMemory(
                         config, reinterpret_cast<const FcChar8*>(document.c_str()), FcTrue) &&
                     FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  // The current configuration holds its own reference.
  if (config != nullptr)
    FcConfigDestroy(config);
  if (!built) {
    platform::LogWarning(
        "Fonts: fontconfig refused the app's font set; drawing with the "
        "system's fonts");
    return FontSetChoice::kSystemFonts;
  }
  return FontSetChoice::kAppFonts;
}

}  // namespace desktop
