#include "client/foundation/user_data_manager.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "tests/client/support/client_fixture.h"

namespace client {
namespace {

using platform::ui::Screen;

class BannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.screens.Register("Lobby", [this](Screen& screen) {
      const MessageBannerWidgets banner = BuildMessageBanner(screen);
      screen.Attach<UserDataManager>(f_.context, banner);
      if (second_owner_) screen.Attach<UserDataManager>(f_.context, banner);
    });
    f_.screens.Register("Login", [](Screen&) {});
  }

  void OpenLobby() {
    f_.screens.Load("Lobby");
    f_.Advance(0.1);
  }
  bool Shown() { return Node("ErrorPanel")->active(); }
  std::string Text() {
    return static_cast<platform::ui::Label*>(Node("ErrorPanel/ErrorText"))->text();
  }
  platform::ui::Node* Node(std::string_view path) { return f_.screens.current()->Find(path); }

  ClientFixture f_;
  bool second_owner_ = false;
};

// A message shows at once and is hidden, and emptied, when its delay has passed.
TEST_F(BannerTest, ShowsForItsDelayThenHidesAndEmpties) {
  OpenLobby();
  EXPECT_FALSE(Shown());
  UserDataManager::ErrorView(f_.context, "Market Closed", 1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Text(), "Market Closed");
  f_.Advance(0.9);
  EXPECT_TRUE(Shown());
  f_.Advance(0.1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Text(), "");
}

// Delay 0 shows the text and hides it within the next frame.
TEST_F(BannerTest, ZeroDelayHidesInTheNextFrame) {
  OpenLobby();
  UserDataManager::ErrorView(f_.context, "x", 0);
  EXPECT_TRUE(Shown());
  f_.loop.Tick(1.0 / 60);
  EXPECT_FALSE(Shown());
}

// Timers are neither queued nor cancelled: the first timer hides the second message early.
TEST_F(BannerTest, EarlierTimerHidesALaterMessage) {
  OpenLobby();
  UserDataManager::ErrorView(f_.context, "first", 3);
  f_.Advance(1);
  UserDataManager::ErrorView(f_.context, "second", 3);
  EXPECT_EQ(Text(), "second");
  f_.Advance(1.9);
  EXPECT_TRUE(Shown());
  f_.Advance(0.1);
  EXPECT_FALSE(Shown());
  f_.Advance(1);  // the second timer hides an already hidden banner
  EXPECT_FALSE(Shown());
}

// The close control hides at once; the pending timer later only hides it again.
TEST_F(BannerTest, CloseControlHidesAtOnceAndTimerStillRuns) {
  OpenLobby();
  UserDataManager::ErrorView(f_.context, "bet placed", 3);
  ASSERT_EQ(static_cast<platform::ui::Button*>(Node("ErrorPanel/errorHide"))->Press(),
            platform::ui::InputResult::kAccepted);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Text(), "");
  UserDataManager::ErrorView(f_.context, "", 3);  // an empty server message still shows
  EXPECT_TRUE(Shown());
  f_.Advance(3);
  EXPECT_FALSE(Shown());
}

// A second controller steps aside; the next Lobby installs its own after the first closed.
TEST_F(BannerTest, OneOwnerPerLobby) {
  second_owner_ = true;
  OpenLobby();
  UserDataManager* first = f_.state.Instance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(f_.screens.current()->FindComponent<UserDataManager>(), first);

  f_.screens.Load("Login");
  f_.Advance(0.1);
  EXPECT_EQ(f_.state.Instance.Get(), nullptr);
  UserDataManager::ErrorView(f_.context, "ignored", 1);  // no Lobby: dropped, no crash

  second_owner_ = false;
  OpenLobby();
  EXPECT_NE(f_.state.Instance.Get(), nullptr);
}

// Closing the Lobby while a message is showing ends its timer with the screen.
TEST_F(BannerTest, ClosingTheLobbyEndsPendingTimers) {
  OpenLobby();
  UserDataManager::ErrorView(f_.context, "bye", 3);
  f_.screens.Load("Login");
  f_.Advance(5);
  EXPECT_EQ(f_.state.Instance.Get(), nullptr);
}

}  // namespace
}  // namespace client
