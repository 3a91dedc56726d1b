/*
 * Sets up a signed-in client around a running reference server and pumps it for the tests. The
 * constructor starts the server, builds the context and signs in, and OpenLobby then loads the
 * real Lobby screen. RunUntil and Settle wait in real time and leave the manual clock still, while
 * AdvanceFrames moves it.
 */
#include "tests/e2e/support/signed_in_lobby.h"

#include <algorithm>

#include "client/foundation/endpoints.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/signed_in_record.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/button.h"
#include "screens/lobby_screen.h"
#include "tests/e2e/support/live_exchange.h"

namespace client {

namespace {
constexpr char kDemoMobile[] = "9876543210";
constexpr char kDemoPassword[] = "demo-pass-1";
}  // namespace

SignedInLobby::SignedInLobby() : clock_(*platform::ParseIso8601(kNow)) {
  std::string error;
  server_ = test_support::ReferenceServer::Start(
      {.demo = true, .demo_password = kDemoPassword, .now = kNow}, &error);
  // Returning here leaves the context unset, so a test must check started() before it uses
  // anything else.
  if (server_ == nullptr) {
    ADD_FAILURE() << error;
    return;
  }
  context_ = std::make_unique<AppContext>(
      AppContext{loop_, clock_, prefs_, screens_,
                 ServiceUrls{server_->ApiUrl(), server_->ImageUrl(), "https://wa.me/"}, state_});
  screens_.Register("Lobby", [this](platform::ui::Screen& screen) {
    screens::BuildLobbyScreen(screen, *context_);
  });
  screens_.Register("Login", [](platform::ui::Screen&) {});
  SignIn();
}

void SignedInLobby::SignIn() {
  const platform::HttpResult login =
      ExchangeOnce(loop_, curl_, context_->api, endpoint::kLoginPass, {kDemoMobile, kDemoPassword});
  const auto replies = JsonHelper::FromJson<AllResonseData>(login.body);
  // Success means exactly one reply with status 1. A refused repeat sign-in turns started() false
  // and leaves the earlier record and wallet as they were.
  signed_in_ = replies.size() == 1 && replies[0].status == 1;
  if (!signed_in_) {
    ADD_FAILURE() << "sign-in refused: " << login.body;
    return;
  }
  WriteSignedInRecord(replies[0], SignInKind::kAccount, prefs_, clock_, state_.wallet);
}

SignedInLobby::~SignedInLobby() = default;

std::string SignedInLobby::Admin(const std::vector<std::string>& args) {
  const auto result = server_->Admin(args);
  EXPECT_EQ(result.exit_code, 0) << result.output;
  return result.output;
}

void SignedInLobby::OpenLobby() {
  ASSERT_TRUE(screens_.Load("Lobby"));
  ASSERT_TRUE(RunUntil([this] {
    // An idle loop is not enough by itself: both data strings must have been filled as well.
    return !state_.MarketsData.empty() && !state_.PananaDataSave.empty() && loop_.IsIdle();
  }));
}

bool SignedInLobby::RunUntil(const std::function<bool()>& done) {
  return RunFramesUntil(loop_, curl_, done);
}

bool SignedInLobby::Settle() {
  return RunUntil([this] { return !loop_.http().HasPending(); });
}

void SignedInLobby::AdvanceFrames(double seconds) {
  // Steps are at most 0.1 s, so 0.25 runs as 0.1, 0.1 and 0.05. The small limit keeps a rounding
  // remainder from adding another frame.
  for (double left = seconds; left > 1e-9; left -= 0.1) {
    const double dt = std::min(0.1, left);
    // The clock moves first, so code run by the tick sees the new time.
    clock_.Advance(dt);
    loop_.Tick(dt);
  }
}

void SignedInLobby::Tap(std::string_view path) {
  auto* button = screen().FindAs<platform::ui::Button>(path);
  ASSERT_NE(button, nullptr) << path;
  ASSERT_EQ(button->Press(), platform::ui::InputResult::kAccepted) << path;
}

std::string SignedInLobby::Text(std::string_view path) {
  auto* label = screen().FindAs<platform::ui::Label>(path);
  // A missing label yields a marker with its path, which then shows up in the failed comparison.
  return label != nullptr ? label->text() : "<missing " + std::string(path) + ">";
}

}  // namespace client
