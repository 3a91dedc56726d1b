#include "desktop/app_font_set.h"

#include <fontconfig/fontconfig.h>

#include <QString>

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

// Scans each file into the configuration's application fonts, as Qt's own
// addApplicationFont does: a pattern the same as the one the folder's cache holds.
bool AddFiles(FcConfig* config, const std::vector<fs::path>& files) {
  for (const fs::path& file : files) {
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
      return false;
  }
  return true;
}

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
  std::string xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n";
  // No font folder is named: the files are added one by one (UseAppFontSet), so
  // fontconfig neither maps nor walks the cache of a folder's hundreds of other fonts
  // (some 0.5 MB of the process's memory for the Noto folder). Folders that the user's
  // own file adds keep using their caches.
  xml +=
      "  <cachedir>/var/cache/fontconfig</cachedir>\n"
      "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n";
  // Every font is refused but the listed files, so a folder from the user's own file
  // adds nothing either.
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
                     FcConfigBuildFonts(config) && AddFiles(config, files) &&
                     FcConfigSetCurrent(config);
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
