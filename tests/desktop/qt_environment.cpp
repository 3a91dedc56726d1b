// One QApplication for the whole test program, on the off-screen platform, with the
// app's font set and theme, so renderer tests draw exactly as the app does but without a
// display.
#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/app_font_set.h"
#include "desktop/theme.h"

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    desktop::UseAppFontSet(desktop::AppFontFiles());
    static int argc = 1;
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    desktop::ApplyTheme(*app_);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
