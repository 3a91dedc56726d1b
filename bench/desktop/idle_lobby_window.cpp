// The idle Lobby as a person leaves it: matka-client's window signed in to the reference
// server's demo over loopback, its start-up replies in, the clock moving with the frames
// and Qt's event loop running it, measured by the idle probe.
#include <QApplication>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include "bench/desktop/idle_probe.h"
#include "client/account/login.h"
#include "desktop/app_font_set.h"
#include "screens/client_app.h"
#include "desktop/desktop_window.h"
#include "desktop/large_block_release.h"
#include "desktop/theme.h"
#include "platform/device/local_push_messaging.h"
#include "platform/device/notification_permission.h"
#include "platform/device/url_opener.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/curl_library.h"
#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/manual_clock.h"
#include "platform/runtime/system_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/text_field.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char kDemoPassword[] = "idle-demo-pass";
constexpr char kDemoMobile[] = "9876543210";
constexpr double kFrame = 1.0 / 60;

int Fail(const std::string& reason) {
  std::cerr << "idle-lobby-window: " << reason << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  desktop::KeepLargeBlocksOutOfTheHeap();
  platform::SkipUnusedTlsSetUp();
  std::string error;
  auto server = test_support::ReferenceServer::Start(
      {.demo = true, .demo_password = kDemoPassword}, &error);
  if (server == nullptr) return Fail(error);
  // Declared ahead of push and app, which keep their files in it, so it is destroyed after both.
  platform::TempDir dir;

  desktop::UseAppFontSet(desktop::AppFontFiles());
  QApplication qt(argc, argv);
  desktop::ApplyTheme(qt);

  platform::CurlHttpClient http;
  // Starts at the real local time, but while signing in it moves only by the kFrame steps
  // run_until gives it.
  platform::ManualClock clock(platform::SystemClock().LocalNow());
  platform::RecordingUrlOpener opener;
  platform::LocalPushMessaging push(dir.FilePath("push_token"), platform::PushMode::kLocal);
  platform::FixedNotificationPermission permission(true, "com.matka.desktop");
  screens::ClientApp app({server->ApiUrl(), server->ImageUrl(), "https://wa.me/"},
                         dir.FilePath("prefs.json"), clock, http, {&opener, &push, &permission});
  app.Open();

  // Signing in runs frames by hand, waiting on the real transfers between them.
  auto run_until = [&](const std::function<bool()>& done) {
    // The limit is 20 real seconds for each call, because the manual clock says nothing about how
    // long the transfers have taken.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // With a transfer in flight each frame waits up to 20 ms for it instead of spinning. With
      // none, frames run back to back and clock time passes faster than real time.
      if (http.HasPending()) http.WaitForCompletion(std::chrono::milliseconds(20));
      if (platform::MainThreadDispatcher::Instance().IsEmpty()) std::this_thread::yield();
      clock.Advance(kFrame);
      app.Tick(kFrame);
    }
    return true;
  };
  // Looks the component up afresh on each call, so no pointer is held across frames. Callers
  // dereference the result, so use it only while the sign-in screen is current.
  auto login = [&] { return app.host().current()->FindComponent<client::Login>(); };
  const auto started = clock.LocalNow();
  // The 3.1 seconds are clock time, about 187 frames of 1/60 s, and both conditions must hold
  // before the form is filled in.
  if (!run_until([&] {
        return platform::SecondsBetween(started, clock.LocalNow()) > 3.1 &&
               login()->firebaseInitialized();
      })) {
    return Fail("the sign-in panel did not open");
  }
  platform::ui::Screen& screen = *app.host().current();
  // The answer is read from the Login component itself, so the form matches whatever captcha this
  // run produced.
  screen.FindAs<platform::ui::TextField>("LoginPanel/captchaInput")
      ->UserSet(std::to_string(login()->correctAnswer()));
  screen.FindAs<platform::ui::TextField>("LoginPanel/UsermobileLogin")->UserSet(kDemoMobile);
  // The same constant was given to the server at start, so the two agree.
  screen.FindAs<platform::ui::TextField>("LoginPanel/PasswordLogin")->UserSet(kDemoPassword);
  screen.FindAs<platform::ui::Button>("LoginPanel/LoginWithPassword")->Press();
  if (!run_until([&] { return app.host().current_name() == "Lobby"; })) {
    return Fail("sign-in did not reach the Lobby");
  }
  // Waits out the Lobby's start-up requests here, so that handling their replies is not counted as
  // idle cost.
  if (!run_until([&] { return !http.HasPending(); })) return Fail("the Lobby's replies did not come");

  desktop::DesktopWindow window(app, &clock);
  window.show();
  // The probe only sets timers, which fire once exec runs. Without the report variable it does
  // nothing and the window stays open.
  bench_support::StartIdleProbe();
  return QApplication::exec();
}
