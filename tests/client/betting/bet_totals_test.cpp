#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/betting/manage_betting_panel.h"
#include "tests/client/betting/betting_lobby.h"

namespace client {
namespace {

constexpr char kAccepted[] =
    R"([{"status":1,"wallet":900,"WinAmount":0,"UnclearWallet":0,"betamount":10,)"
    R"("message":"Bet placed successfully"}])";

// The market selection and the figures that say what a bet will cost, as a user reaches them:
// market rows, menu rows, amounts typed, picker halves, generated numbers.
class BetTotalsTest : public BettingLobby {
 protected:
  void SetUp() override { Open(); }

  // Taps the game menu row of game type `code` (the menu lists 1 to 26 in order).
  void Choose(int code) { Tap("PannaGetAPi.Container/" + std::to_string(code - 1)); }

  // The "amount" of the last bet request.
  std::string SentAmount() {
    const auto bets = RequestsTo("betplace.php");
    return bets.empty() ? "<none>" : FieldOf(bets.back(), "amount");
  }
  std::string SentMarkets() {
    const auto bets = RequestsTo("betplace.php");
    return bets.empty() ? "<none>" : FieldOf(bets.back(), "MarketCount");
  }

  void Generate(const char* digit, const char* points) {
    At<platform::ui::TextField>("inputField").UserSet(digit);
    At<platform::ui::TextField>("inputFieldPoint").UserSet(points);
    Tap("myButton");
  }
};

// An accepted bet on market 3, then market 4 entered for a second bet: only market 4 is
// charged, and the figure on screen says so.
TEST_F(BetTotalsTest, EnteringAnotherMarketStartsAFreshSelection) {
  Enter(3, 1);
  Choose(3);
  Stake("127", "10");
  Tap("Submit");
  Answer("betplace.php", kAccepted);
  Tap("CloseBettingNumberPanel");

  Enter(4, 1);
  Choose(3);
  Stake("127", "10");
  EXPECT_EQ(TextAt("TotalMarket1"), "1");
  EXPECT_EQ(TextAt("TotalPoint1"), "10");
  Tap("Submit");
  EXPECT_EQ(SentMarkets(), "41");
  EXPECT_EQ(SentAmount(), "10");
}

// Halves added with the picker stay for the market entered, across game choices; a refused
// entry leaves them; entering any market again starts over.
TEST_F(BetTotalsTest, PickerHalvesStayUntilTheNextEntry) {
  Enter(3, 1);
  Choose(3);
  Tap("ShowMarket1");
  Tap("MarketContainer1/4/GetMarketIdCopy1");
  Tap("SubmitAddMarket");
  Choose(2);
  EXPECT_EQ(state.betting.AddMarketbett, (std::vector<int>{31, 52}));
  EXPECT_EQ(TextAt("TotalMarket1"), "2");

  Enter(2, 1);  // its open half has passed
  EXPECT_EQ(state.betting.AddMarketbett, (std::vector<int>{31, 52}));
  Enter(3, 2);
  EXPECT_EQ(state.betting.AddMarketbett, std::vector<int>{32});
}

// The grid's "Points" is what Submit would send, whatever changed last.
TEST_F(BetTotalsTest, GridPointsFollowEveryInput) {
  Enter(3, 1);
  Choose(3);
  Stake("127", "10");
  Stake("136", "3");  // below the preview's minimum, yet sent
  EXPECT_EQ(TextAt("TotalPoint1"), "13");
  Tap("ShowArrayBet");
  EXPECT_EQ(TextAt("TotalPoint1"), "13");

  Tap("ShowMarket1");
  Tap("MarketContainer1/4/GetMarketIdCopy1");
  EXPECT_EQ(TextAt("TotalMarket1"), "2");
  EXPECT_EQ(TextAt("TotalPoint1"), "26");
  Tap("Submit");
  EXPECT_EQ(SentAmount(), "26");

  Answer("betplace.php", kAccepted);
  EXPECT_EQ(TextAt("TotalPoint1"), "0");
  EXPECT_EQ(TextAt("TotalMarket1"), "1");
  Stake("127", "20");
  Choose(2);  // a new grid carries no amount over
  EXPECT_EQ(TextAt("TotalPoint1"), "0");
  Stake("05", "10");
  EXPECT_EQ(TextAt("TotalPoint1"), "10");
}

// The generator panel's "Points" and "Total" are what its submit would send: after
// generating, after a half is added and after a row is deleted.
TEST_F(BetTotalsTest, GeneratedTotalsFollowEveryInput) {
  Enter(3, 1);
  Choose(7);
  Generate("0", "10");  // the 12 single pannas of ank 0
  EXPECT_EQ(TextAt("TotalPoint"), "120");
  EXPECT_EQ(TextAt("TotalPoint2"), "120");

  Tap("ShowMarket2");
  Tap("MarketContainer2/4/GetMarketIdCopy1");
  EXPECT_EQ(TextAt("TotalMarket2"), "2");
  EXPECT_EQ(TextAt("TotalPoint"), "240");
  EXPECT_EQ(TextAt("TotalPoint2"), "240");
  Tap("SubmitAddMarket");

  Advance(0.5, 0.05);  // the rows are added one per frame
  Tap("EnterDigitConatiner/0/FinalBettArray");
  EXPECT_EQ(TextAt("TotalPoint"), "220");
  EXPECT_EQ(TextAt("TotalPoint2"), "220");
  Tap("BettingArrayTo");
  EXPECT_EQ(SentAmount(), "220");

  Answer("betplace.php", kAccepted);
  Enter(3, 1);
  Choose(7);
  Generate("1", "5");
  EXPECT_EQ(TextAt("TotalPoint2"), "60");
  Tap("BettingArrayTo");
  EXPECT_EQ(SentAmount(), "60");
}

}  // namespace
}  // namespace client
