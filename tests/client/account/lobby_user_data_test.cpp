#include <gtest/gtest.h>

#include "client/foundation/user_data_manager.h"
#include "platform/device/url_opener.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

class LobbyUserDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.prefs.SetString("marquee", "Welcome to the markets");
    f_.prefs.SetString("UserName", "Asha");
    f_.prefs.SetString("mobile", "9876543210");
    f_.prefs.SetString("whatapp", "919876543210");
    f_.state.wallet.SetDepositWallet(100);
    f_.state.wallet.SetWinWallet(50);
  }
  LobbyFixture f_;
};

// The stored profile shows at start, the signed-in balances after 1 s, and the refreshed
// balances when "livewalletdata.php" answers.
TEST_F(LobbyUserDataTest, StartShowsProfileThenRefreshedBalances) {
  f_.OpenLobby();
  // Widgets of panels other features add, present here so every figure is checked.
  for (const char* name :
       {"MainWalletaddfundsPanel", "WinWalletaddfundsPanel", "TranUnclearWallet", "GharaWallet1"}) {
    f_.screens.current()->Add<platform::ui::Label>(name);
  }
  EXPECT_EQ(f_.LabelAt("Marquee").text(), "Welcome to the markets");
  f_.Advance(0.9);
  EXPECT_EQ(f_.LabelAt("HomeMainWallet").text(), "0");
  f_.Advance(0.1);
  EXPECT_EQ(f_.LabelAt("HomeMainWallet").text(), "150");
  EXPECT_EQ(f_.LabelAt("SildUserName").text(), "Asha");
  EXPECT_EQ(f_.LabelAt("SildUseMobile").text(), "9876543210");
  EXPECT_EQ(f_.LabelAt("adminwhatsapp").text(), "919876543210");

  f_.Answer("livewalletdata.php",
            R"([{"status":1,"wallet":1500,"WinAmount":20.5,"UnclearWallet":7,"betamount":30}])");
  EXPECT_EQ(f_.state.wallet.GetWinWallet(), 20.5f);
  struct Shown {
    const char* widget;
    const char* text;
  } shown[] = {{"HomeMainWallet", "1520.5"},
               {"HomeBetWallet1", "1500"},
               {"GharaWallet1", "1500"},
               {"HomeLiveWallet", "30"},
               {"HomeUnclearWallet", "7"},
               {"TranUnclearWallet", "7"},
               {"MainWalletaddfundsPanel", "₹1500"},
               {"WinWalletaddfundsPanel", "₹20.5"}};
  for (const Shown& s : shown)
    EXPECT_EQ(f_.LabelAt(s.widget).text(), s.text) << s.widget;
}

// A refused token returns to Login as soon as the reply arrives; the token stays stored.
TEST_F(LobbyUserDataTest, RefusedTokenReturnsToLogin) {
  f_.prefs.SetString("Token", "old-token-0123456789");
  f_.OpenLobby();
  f_.Answer("livewalletdata.php", R"([{"status":0,"message":"token expired"}])");
  f_.Advance(0.1);
  EXPECT_EQ(f_.screens.current_name(), "Login");
  EXPECT_EQ(f_.prefs.GetString("Token"), "old-token-0123456789");
}

// A failed transfer, an empty array or an HTTP error changes nothing.
TEST_F(LobbyUserDataTest, FailedRefreshChangesNothing) {
  struct Case {
    const char* name;
    long status;
    const char* body;
  } cases[] = {{"server error", 500, ""}, {"no element", 200, "[]"}, {"other status", 204, ""}};
  for (const Case& c : cases) {
    LobbyFixture f;
    f.state.wallet.SetDepositWallet(100);
    f.OpenLobby();
    f.Answer("livewalletdata.php", c.body, c.status);
    f.Advance(1);
    EXPECT_EQ(f.screens.current_name(), "Lobby") << c.name;
    EXPECT_EQ(f.LabelAt("HomeBetWallet1").text(), "100") << c.name;
  }
}

// The chat button opens the chat base address followed by the stored digits.
TEST_F(LobbyUserDataTest, ChatButtonOpensTheChatLink) {
  platform::RecordingUrlOpener opener;
  f_.state.url_opener = &opener;
  f_.OpenLobby();
  f_.NodeAt("SidePanel").SetActive(true);
  EXPECT_EQ(f_.Tap("openWhatsapp"), platform::ui::InputResult::kAccepted);
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://wa.me/919876543210"});
}

}  // namespace
}  // namespace client
