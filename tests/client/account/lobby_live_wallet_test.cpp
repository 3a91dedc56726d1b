#include "client/account/live_wallet.h"

#include <gtest/gtest.h>

#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

constexpr char kLiveWallet[] = "livewallet.php";

class LobbyLiveWalletTest : public ::testing::Test {
 protected:
  void SetUp() override { f_.OpenLobby(); }
  LobbyFixture f_;
};

// The first timed refresh comes at 60 s of frame time; time without frames (a paused app)
// does not count. The market list reloads 2 s after each refresh.
TEST_F(LobbyLiveWalletTest, TimedRefreshCountsFrameTimeOnly) {
  f_.Advance(59.8);
  f_.clock.Advance(300);  // paused: the wall clock moves, no frames run
  EXPECT_EQ(f_.SentTo(kLiveWallet), 0u);
  f_.Advance(0.3);
  EXPECT_EQ(f_.SentTo(kLiveWallet), 1u);
  EXPECT_EQ(f_.SentTo("market.php"), 1u);
  f_.Advance(2);
  EXPECT_EQ(f_.SentTo("market.php"), 2u);
  f_.Advance(57.8);
  EXPECT_EQ(f_.SentTo(kLiveWallet), 1u);
  f_.Advance(0.3);
  EXPECT_EQ(f_.SentTo(kLiveWallet), 2u);
}

// Three taps within 8 s spin the icon once and send one request; after 8 s a tap is
// accepted again. The manual refresh reloads the markets at 2 s and the menu at 4 s.
TEST_F(LobbyLiveWalletTest, ManualRefreshAtMostOncePer8Seconds) {
  auto& icon = static_cast<platform::ui::Image&>(f_.NodeAt("Image"));
  f_.Tap("RotateImage");
  f_.Advance(3);
  f_.Tap("RotateImage");
  f_.Advance(3);
  f_.Tap("RotateImage");
  EXPECT_EQ(f_.SentTo(kLiveWallet), 1u);
  EXPECT_GE(icon.rotation(), LiveWallet::kSpinDegrees);
  EXPECT_LT(icon.rotation(), LiveWallet::kSpinDegrees + 200);
  EXPECT_EQ(f_.SentTo("market.php"), 2u);
  EXPECT_EQ(f_.SentTo("getpanna.php"), 2u);
  f_.Advance(2);
  f_.Tap("RotateImage");
  EXPECT_EQ(f_.SentTo(kLiveWallet), 2u);
}

// A live bet shows the panel with stake, winnings and their difference.
TEST_F(LobbyLiveWalletTest, LiveBetPanelShowsProfit) {
  EXPECT_FALSE(f_.NodeAt("Model").active());
  f_.Tap("RotateImage");
  f_.Answer(kLiveWallet, R"([{"status":1,"wallet":900,"winamount":350,"UnclearWallet":0,
      "betamount":500,"message":"","bets":{"market_name":"Kalyan","total_bet":500,"total_win":350}}])");
  EXPECT_TRUE(f_.NodeAt("Model").active());
  EXPECT_EQ(f_.LabelAt("ProfitText").text(), "-150");
  EXPECT_EQ(f_.LabelAt("BetText").text(), "500");
  EXPECT_EQ(f_.LabelAt("WinText").text(), "350");
  EXPECT_EQ(f_.LabelAt("MatketName").text(), "Kalyan");
  EXPECT_EQ(f_.LabelAt("HomeMainWallet").text(), "1250");
  EXPECT_EQ(f_.CountLogged("call api here 2"), 1);
}

// A refused refresh shows the server's message for 1 s and keeps the balances; a failed
// transfer logs only the first marker.
TEST_F(LobbyLiveWalletTest, RefusalsAndFailures) {
  f_.state.wallet.SetDepositWallet(100);
  f_.Tap("RotateImage");
  f_.Answer(kLiveWallet, R"([{"status":0,"message":"Try later","wallet":5}])");
  EXPECT_EQ(f_.LabelAt("ErrorPanel/ErrorText").text(), "Try later");
  EXPECT_EQ(f_.state.wallet.GetDepositWallet(), 100);
  f_.Advance(1);
  EXPECT_FALSE(f_.NodeAt("ErrorPanel").active());
  EXPECT_FALSE(f_.NodeAt("Model").active());

  f_.Advance(8);
  f_.Tap("RotateImage");
  f_.Answer(kLiveWallet, "", 502);
  EXPECT_EQ(f_.CountLogged("call api here 1"), 2);
  EXPECT_EQ(f_.CountLogged("call api here 2"), 1);
}

}  // namespace
}  // namespace client
