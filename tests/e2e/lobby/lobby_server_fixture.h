// The Lobby as the app builds it, against the reference server in demo mode over
// loopback, with a real store in a fresh folder; Login is only the place logout returns to.
//
//   class MyTest : public LobbyServerFixture {};
//   SignIn(kDemoPassword);  ASSERT_TRUE(screens_.Load("Lobby"));
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/exchange.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/replies.h"
#include "client/foundation/signed_in_record.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "screens/lobby_screen.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {

inline constexpr char kDemoMobile[] = "9876543210";
inline constexpr char kDemoPassword[] = "demo-pass-1";
inline constexpr char kMorning[] = "2026-05-01T10:00:00+05:30";

class LobbyServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The server's clock and the client's read the same morning, so the demo world's
    // markets sit around it.
    server_ = test_support::ReferenceServer::Start(
        {.demo = true, .demo_password = kDemoPassword, .now = kMorning}, &error);
    ASSERT_NE(server_, nullptr) << error;
    context_ = std::make_unique<AppContext>(
        AppContext{loop_, clock_, prefs_, screens_,
                   ServiceUrls{server_->ApiUrl(), server_->ImageUrl(), "https://wa.me/"}, state_});
    // The Lobby as the app builds it; Login only as the place logout returns to.
    screens_.Register("Lobby", [this](platform::ui::Screen& screen) {
      screens::BuildLobbyScreen(screen, *context_);
    });
    screens_.Register("Login", [](platform::ui::Screen&) {});
  }

  bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(loop_, http_, done); }

  // One exchange outside any screen, as a sign-in flow runs it.
  std::string Exchange(std::string_view name, std::vector<std::string> values) {
    return ExchangeOnce(loop_, http_, ServerApi(server_->ApiUrl(), prefs_), name, std::move(values))
        .body;
  }

  // Signs the demo user in with `password` as the password flow does and writes the
  // signed-in record; the reply, for a test that looks at it.
  AllResonseData SignIn(const std::string& password) {
    const auto login =
        JsonHelper::FromJson<AllResonseData>(Exchange("loginpass.php", {kDemoMobile, password}));
    EXPECT_EQ(login.size(), 1u);
    if (login.empty())
      return {};
    if (login[0].status == 1)
      WriteSignedInRecord(login[0], SignInKind::kAccount, prefs_, clock_, state_.wallet);
    return login[0];
  }

  template <typename T>
  T* At(std::string_view path) {
    return screens_.current()->FindAs<T>(path);
  }

  std::unique_ptr<test_support::ReferenceServer> server_;
  platform::TempDir dir_;
  platform::Prefs prefs_{dir_.FilePath("prefs.json")};
  platform::CurlHttpClient http_;
  platform::FrameLoop loop_{http_};
  platform::ManualClock clock_{*platform::ParseIso8601(kMorning)};
  RunState state_;
  // The screens' controllers use the context while they are destroyed: it goes after them.
  std::unique_ptr<AppContext> context_;
  platform::ui::ScreenHost screens_{loop_};
};

}  // namespace client
