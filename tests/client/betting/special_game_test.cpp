/*
 * Checks a list of bets that is placed on several market-halves at once: first the functions that
 * write it as JSON, total it and judge a number, then the screen built on them. The screen tests
 * start in a lobby entered on market 3, open half, and work it by typing and tapping. Bets and
 * picked halves gather on the screen until a submission, and the server's answer decides whether
 * they stay for another try or are cleared.
 */
#include "client/betting/get_s_pacial_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/betting/special_bet.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/store_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/list_container.h"
#include "platform/ui/text_field.h"
#include "tests/client/betting/betting_lobby.h"

namespace client {
namespace {

using platform::ui::ListContainer;
using platform::ui::TextField;

// The document of 123 for 10 and 5 for 20, line by line; an empty list keeps an empty line.
TEST(SpecialBetTest, DocumentIsWrittenLineByLine) {
  const std::vector<SpecialBet> bets = {{"123", 10}, {"5", 20}};
  EXPECT_EQ(CreateJson(bets),
            "{\n"
            "  \"FinalBettArray1\": [\n"
            "    {\n"
            "      \"Name\": \"123\",\n"
            "      \"Value\": 10\n"
            "    },\n"
            "    {\n"
            "      \"Name\": \"5\",\n"
            "      \"Value\": 20\n"
            "    }\n"
            "  ]\n"
            "}");
  EXPECT_NE(CreateJson(std::vector<SpecialBet>{{"1", 12.5f}}).find("\"Value\": 12.5\n"),
            std::string::npos);
  EXPECT_EQ(CreateJson({}), "{\n  \"FinalBettArray1\": [\n\n  ]\n}");
}

// Totals over the market-halves round to the nearest whole number, halves to even.
TEST(SpecialBetTest, TotalsRoundHalvesToEven) {
  struct Case {
    std::vector<SpecialBet> bets;
    std::size_t halves;
    std::int32_t expected;
  };
  // The sum is multiplied by the halves before it is rounded: 5.5 over 3 halves is 16.5, which
  // goes to the even 16, while rounding 5.5 first would give 18.
  const Case cases[] = {{{{"1", 10}, {"2", 20}}, 3, 90},
                        {{{"1", 12.5f}}, 1, 12},
                        {{{"1", 13.5f}}, 1, 14},
                        {{{"1", 5.5f}}, 3, 16},
                        {{}, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SpecialTotal(c.bets, c.halves), c.expected) << c.bets.size() << " " << c.halves;
}

// The number rule by game type.
TEST(SpecialBetTest, NumberRuleByGameType) {
  struct Case {
    int game;
    std::string number;
    bool ok;
  };
  // Game 1 looks at length but not at digits, so "x" passes and "12" does not. Game 3 takes 127 as
  // well as 100, and refuses 721 because its digits are out of panna order.
  const Case cases[] = {{2, "05", true},  {2, "5", false},  {1, "x", true},    {1, "12", false},
                        {3, "127", true}, {3, "100", true}, {3, "721", false}, {5, "000", true},
                        {4, "12", false}, {6, "127", false}};
  for (const Case& c : cases)
    EXPECT_EQ(CheckSpecialNumber(c.game, c.number), c.ok) << c.game << " " << c.number;
  // The special market's half is counted once, whether picked or not.
  EXPECT_EQ(SpecialMarketHalves(std::vector<int>{41, 62}, 31), (std::vector<int>{41, 62, 31}));
  // Picked halves keep their order, and the special half goes last only when it is not among them
  // already.
  EXPECT_EQ(SpecialMarketHalves(std::vector<int>{41, 31}, 31), (std::vector<int>{41, 31}));
}

class SpecialGameTest : public BettingLobby {
 protected:
  void SetUp() override {
    Open();
    // The stored 3 and the entry into market 3 on half 1 together give the state in which the mode
    // buttons appear.
    prefs.SetInt(keys::kStart, 3);
    Enter(3, 1);
    Betting().getumber(game_code::kSinglePana);
  }
  void Type(std::string_view path, std::string_view text) { At<TextField>(path).UserSet(text); }
  // Does not check that the bet was taken: a refused one shows an error and adds no row, so
  // callers look at the error or the totals.
  void AddBet(std::string_view number, std::string_view amount) {
    Type("DigitInput", number);
    Type("PointAmount", amount);
    Tap("AddArrayValue");
  }
  // Taps half `half` of market `market` in picker 5.
  void Pick(int market, int half) {
    // Rows count from 0 and markets from 1, so Pick(4, 1) taps the first button of row 3.
    Tap("MarketContainer5/" + std::to_string(market - 1) + "/" +
        (half == 1 ? "GetMarketIdCopy2" : "GetMarketIdCopy22"));
  }
  bool PickedLook(int market, int half) {
    auto& row = *At<ListContainer>("MarketContainer5").Row(static_cast<std::size_t>(market - 1));
    // The two halves are children 3 and 4 of the row, and the picture's name is the only sign of a
    // pick read here.
    return row.Child(half == 1 ? 3 : 4)->FindFirstOfKind<platform::ui::Image>()->picture().name ==
           "SelectBtn";
  }
  std::string Totals() {
    // Reads as halves, rows, amount: "3 2 120" is three halves, two bets and 120 in all.
    return TextAt("marketCount") + " " + TextAt("Point") + " " + TextAt("GetSPacialGame.Amount");
  }
};

// Bets, picked halves, a deleted row and the submission: every total shown is what is sent,
// a second submit in flight sends nothing, and a refused bet sent again names the special
// market's half once.
TEST_F(SpecialGameTest, TotalsShownAreWhatSubmitSends) {
  ASSERT_TRUE(Shown("ModeButtons"));
  Tap("EasyModeButton");
  ASSERT_TRUE(Shown("SpecialGamePanel"));
  EXPECT_FALSE(Shown("scrollRect"));

  AddBet("721", "10");
  EXPECT_TRUE(Shown("DigitError"));
  AddBet("127", "4.5");
  EXPECT_TRUE(Shown("PoinError"));
  AddBet("127", "10");
  AddBet("100", "20");
  AddBet("136", "30");
  // The two refused bets left no row. The special market's own half counts before anything is
  // picked, so 10 + 20 + 30 is taken once.
  EXPECT_EQ(Totals(), "1 3 60");

  Tap("ShowMarket5");
  ASSERT_TRUE(Shown("MarketContainer5"));
  Pick(4, 1);
  EXPECT_TRUE(PickedLook(4, 1));
  // A second tap on the same half takes the pick back, in the look and in the shared state.
  Pick(4, 1);
  EXPECT_FALSE(PickedLook(4, 1));
  EXPECT_TRUE(context.state.AddMarketbett1.empty());
  Pick(4, 1);
  Pick(6, 2);
  Tap("SubmitAddMarket1");
  // Two picks and the special half make three, so 60 becomes 180.
  EXPECT_EQ(Totals(), "3 3 180");

  // Deleting the second row drops 100 for 20.
  Tap("GetSPacialGame.Container/1/DeletedBetEasy");
  EXPECT_EQ(At<ListContainer>("GetSPacialGame.Container").RowCount(), 2u);
  EXPECT_EQ(Totals(), "3 2 120");

  Tap("MakeBat");
  // Calling the method directly tests the guard against a second submission whatever the button
  // does.
  Screen().FindComponent<GetSPacialGame>()->MakeBat();
  ASSERT_EQ(RequestsTo("betplacedf.php").size(), 1u);
  const platform::HttpRequest sent = RequestsTo("betplacedf.php")[0];
  EXPECT_EQ(FieldOf(sent, "marketjsom"),
            CreateJson(std::vector<SpecialBet>{{"127", 10}, {"136", 30}}));
  EXPECT_EQ(FieldOf(sent, "market"), "3");
  EXPECT_EQ(FieldOf(sent, "amount"), TextAt("GetSPacialGame.Amount"));
  EXPECT_EQ(FieldOf(sent, "panna"), "3");
  EXPECT_EQ(FieldOf(sent, "MarketCount"), "41,62,31");
  EXPECT_EQ(FieldOf(sent, "opneclose"), "1");

  Answer("betplacedf.php", R"([{"status":0,"message":"Market closed"}])");
  EXPECT_EQ(Banner(), "Market closed");
  // The refusal must keep bets and picks and allow a new submission. Had the first one stored the
  // special half among the picks, this one would send 31 twice and 160 instead of 120.
  Tap("MakeBat");
  EXPECT_EQ(FieldOf(RequestsTo("betplacedf.php")[1], "MarketCount"), "41,62,31");
  EXPECT_EQ(FieldOf(RequestsTo("betplacedf.php")[1], "amount"), "120");

  Answer(
      "betplacedf.php",
      R"([{"status":1,"wallet":880,"WinAmount":0,"UnclearWallet":0,"betamount":120,"message":"Bet placed successfully"}])");
  EXPECT_FLOAT_EQ(context.state.wallet.GetDepositWallet(), 880);
  // Success clears bets and picks, leaving just the special market's own half in the count.
  EXPECT_EQ(Totals(), "1 0 0");
  EXPECT_EQ(At<ListContainer>("GetSPacialGame.Container").RowCount(), 0u);
}

// The mode buttons are offered only on the open half of the special market.
TEST_F(SpecialGameTest, ModesOnlyOnTheSpecialMarketsOpenHalf) {
  EXPECT_TRUE(Shown("ModeButtons"));
  // Each step below changes one thing from the set-up: the market, then the half, then the game.
  Enter(4, 1);
  Betting().getumber(game_code::kSinglePana);
  EXPECT_FALSE(Shown("ModeButtons"));
  Enter(3, 2);
  Betting().getumber(game_code::kSinglePana);
  EXPECT_FALSE(Shown("ModeButtons"));
  Enter(3, 1);
  Betting().getumber(game_code::kPanaFamily);
  EXPECT_FALSE(Shown("ModeButtons"));
}

}  // namespace
}  // namespace client
