#include "desktop/app_font_set.h"

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <string>
#include <vector>

namespace desktop {
namespace {

// The test program starts Qt with the app's font set: the database holds the theme's
// four families and nothing else of the hundreds installed beside them.
TEST(AppFontSetTest, FontDatabaseHoldsOnlyTheThemeFamilies) {
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families()) {
    // Qt lists fontconfig's generic names beside the real families.
    if (family != "Sans Serif" && family != "Serif" && family != "Monospace")
      families.push_back(family.toStdString());
  }
  EXPECT_THAT(families, ::testing::UnorderedElementsAre("Noto Sans", "Noto Sans Devanagari",
                                                        "DejaVu Sans", "DejaVu Sans Mono"));
  // Bold comes from its own file, not from emboldening the regular face.
  QFont bold("Noto Sans");
  bold.setBold(true);
  EXPECT_TRUE(QFontInfo(bold).bold());
  EXPECT_EQ(QFontInfo(QFont("DejaVu Sans Mono")).family(), "DejaVu Sans Mono");
}

// A font file that is not installed leaves fontconfig's configuration as it was.
TEST(AppFontSetTest, MissingFileKeepsTheCurrentConfiguration) {
  FcConfig* before = FcConfigGetCurrent();
  std::vector<std::filesystem::path> files = AppFontFiles();
  files.push_back("/usr/share/fonts/truetype/absent/Absent-Regular.ttf");
  EXPECT_EQ(UseAppFontSet(files), FontSetChoice::kSystemFonts);
  EXPECT_EQ(FcConfigGetCurrent(), before);
}

}  // namespace
}  // namespace desktop
