#include "desktop/desktop_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/runtime/date_time.h"
#include "tests/support/scripted_http_client.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

// Escape in the window is the device back key: on the Login screen the next frame asks
// the app to quit.
TEST(DesktopWindowTest, EscapeIsTheBackKey) {
  platform::TempDir dir;
  platform::ManualClock clock(*platform::ParseIso8601("2026-03-01T10:00:00+05:30"));
  test_support::ScriptedHttpClient http;
  screens::ClientApp app({"http://127.0.0.1:1/api/", "http://127.0.0.1:1/images/", "https://wa.me/"},
                dir.FilePath("prefs.json"), clock, http);
  app.Open();
  DesktopWindow window(app, &clock);
  window.show();
  EXPECT_FALSE(app.host().BackPressedThisFrame());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(app.host().BackPressedThisFrame());
  app.Tick(0);
  EXPECT_TRUE(app.host().QuitRequested());
}

}  // namespace
}  // namespace desktop
