/*
 * Feeds bet documents as the client writes them to the validators for the main slip, the special
 * game and the ghara bets, and checks the resulting lines, market-halves and total, or the refusal
 * message. Amounts are compared in paise, while the documents carry rupees. A main or special bet
 * is repeated on every chosen half, a linked ghara bet divides the amount sent among its links,
 * and a range bet is one line with one stake.
 */
#include "server/games/bet_slip.h"

#include <gtest/gtest.h>

#include "server/games/market_half.h"

namespace server::games {
namespace {

// Stakes are JSON numbers in rupees and the played numbers are strings; the refusal table relies
// on that difference.
constexpr char kTwoLines[] = R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})";

// The typical request: Single Pana, 10 on 127 and 20 on 136, market 3 open.
TEST(BetSlipTest, MainSlipOnOneHalfGivesTwoLinesOfThirty) {
  // A selection code is the market id followed by the half, 1 for open and 2 for close, so 31 is
  // market 3 open.
  Result<ValidatedBet> bet = ValidateMainSlip(3, kTwoLines, "31", Rupees(30));
  ASSERT_TRUE(bet.ok()) << bet.error().message;
  ASSERT_EQ(bet->lines.size(), 2u);
  EXPECT_EQ(bet->lines[0].number, "127");
  EXPECT_EQ(bet->lines[1].amount, Rupees(20));
  EXPECT_EQ(bet->lines[0].on, (MarketHalf{3, Half::kOpen}));
  EXPECT_EQ(bet->total, Rupees(30));
}

// The same lines on a second market-half: every line on each half, 60 in all.
TEST(BetSlipTest, MainSlipSpreadsLinesOverEveryMarketHalf) {
  Result<ValidatedBet> bet = ValidateMainSlip(3, kTwoLines, "31,52", Rupees(60));
  ASSERT_TRUE(bet.ok()) << bet.error().message;
  ASSERT_EQ(bet->lines.size(), 4u);
  // Lines are grouped by half: 0 and 1 are on market 3 open, 2 and 3 on market 5 close. The total
  // is (10 + 20) * 2 = 60.
  EXPECT_EQ(bet->lines[2].on, (MarketHalf{5, Half::kClose}));
  EXPECT_EQ(bet->halves.size(), 2u);
}

struct RefusalCase {
  const char* name;
  int game_type;
  const char* select_btn;
  const char* market_count;
  // In paise, like the validator's argument, so the fractional case passes 1050 for 10.50 rupees
  // and its amount agrees with its document.
  Paise amount;
  const char* message;
};

// Each refusal names the fault the user can fix.
TEST(BetSlipTest, MainSlipRefusals) {
  // The amount agrees with the document in most rows, so that the named fault and not a wrong sum
  // causes the refusal. In the row where halves are not counted, two lines on two halves need 60
  // but 30 is sent.
  const RefusalCase cases[] = {
      {"sum differs", 3, kTwoLines, "31", Rupees(29), "Amount does not match the bet"},
      {"halves not counted", 3, kTwoLines, "31,52", Rupees(30), "Amount does not match the bet"},
      {"bad number", 3, R"({"bets":[{"value":10,"index":"721"}]})", "31", Rupees(10),
       "Invalid number for Single Pana"},
      {"low amount", 3, R"({"bets":[{"value":4,"index":"127"}]})", "31", Rupees(4),
       "Minimum bet amount is 5"},
      {"jodi on close half", 2, R"({"bets":[{"value":10,"index":"5"}]})", "32", Rupees(10),
       "Jodi is not played on the close half"},
      {"ghara type on main slip", 11, kTwoLines, "31", Rupees(30), "Invalid game type"},
      {"unknown type", 27, kTwoLines, "31", Rupees(30), "Invalid game type"},
      {"bad half code", 3, kTwoLines, "33", Rupees(30), "Invalid market selection"},
      {"code list junk", 3, kTwoLines, "31,", Rupees(30), "Invalid market selection"},
      {"not json", 3, "{\"bets\":[", "31", Rupees(30), "Invalid bet data"},
      {"value as text", 3, R"({"bets":[{"value":"10","index":"127"}]})", "31", Rupees(10),
       "Invalid bet data"},
      {"fractional value", 3, R"({"bets":[{"value":10.5,"index":"127"}]})", "31", 1050,
       "Invalid bet data"},
      {"negative value", 3, R"({"bets":[{"value":-10,"index":"127"}]})", "31", Rupees(10),
       "Invalid bet data"},
      {"repeated key", 3, R"({"bets":[{"value":10,"value":1,"index":"127"}]})", "31", Rupees(10),
       "Invalid bet data"},
      {"no lines", 3, R"({"bets":[]})", "31", Rupees(10), "Please Enter Amount"},
      {"trailing junk", 3, R"({"bets":[{"value":10,"index":"127"}]} x)", "31", Rupees(10),
       "Invalid bet data"},
  };
  for (const RefusalCase& c : cases) {
    Result<ValidatedBet> bet =
        ValidateMainSlip(c.game_type, c.select_btn, c.market_count, c.amount);
    // Stops at the first bet wrongly accepted, because there is no error to read from it.
    ASSERT_FALSE(bet.ok()) << c.name;
    EXPECT_EQ(bet.error().message, c.message) << c.name;
  }
}

// A generated bet (SP DP TP of ank 0) sends each panna as the generator wrote it.
TEST(BetSlipTest, GeneratedNumbersKeepTheirThreeDigitForm) {
  Result<ValidatedBet> bet = ValidateMainSlip(
      7, R"({"bets":[{"value":5,"index":"127"},{"value":5,"index":"000"}]})", "11", Rupees(10));
  ASSERT_TRUE(bet.ok()) << bet.error().message;
  EXPECT_EQ(bet->lines[1].number, "000");
}

// The special game's total is rounded half to even by the client; the stakes are debited.
TEST(BetSlipTest, SpecialTotalAcceptsTheClientsRoundingAndDebitsTheStakes) {
  // Written with line breaks and indentation, so the validator must accept whitespace between JSON
  // tokens.
  constexpr char kDoc[] =
      "{\n  \"FinalBettArray1\": [\n    {\n      \"Name\": \"123\",\n      \"Value\": 12.5\n    "
      "}\n  ]\n}";
  // The stake of 12.5 lies exactly between 12 and 13, and the even neighbour is 12. The client may
  // therefore send 12, yet the total stays at the exact 1250 paise. Sending 1250 also passes;
  // sending 13 does not.
  Result<ValidatedBet> rounded = ValidateSpecialBet(3, kDoc, "51", Rupees(12));
  ASSERT_TRUE(rounded.ok()) << rounded.error().message;
  EXPECT_EQ(rounded->total, 1250);
  EXPECT_TRUE(ValidateSpecialBet(3, kDoc, "51", 1250).ok());
  EXPECT_FALSE(ValidateSpecialBet(3, kDoc, "51", Rupees(13)).ok());
  // A repeated code after a refused submission counts once.
  Result<ValidatedBet> repeated = ValidateSpecialBet(3, kDoc, "31,51,51", Rupees(25));
  // Two distinct halves at 12.5 each make the 25 sent. Counting 51 twice would give three lines
  // and 37.5.
  ASSERT_TRUE(repeated.ok()) << repeated.error().message;
  EXPECT_EQ(repeated->lines.size(), 2u);
  EXPECT_FALSE(ValidateSpecialBet(6, kDoc, "51", Rupees(12)).ok());
  // 12.345 rupees is not a whole number of paise, so it is refused even when the nearby 1235 is
  // sent.
  EXPECT_FALSE(
      ValidateSpecialBet(3, R"({"FinalBettArray1":[{"Name":"123","Value":12.345}]})", "51", 1235)
          .ok());
}

// Only an exact half goes to the even rupee: 12.50 falls to 12 and 13.50 rises to 14. One paisa
// either side of 37.50 goes to the nearer rupee, 38 or 37.
TEST(BetSlipTest, RoundsHalvesToEven) {
  EXPECT_EQ(RoundToRupeesHalfEven(1250), Rupees(12));
  EXPECT_EQ(RoundToRupeesHalfEven(1350), Rupees(14));
  EXPECT_EQ(RoundToRupeesHalfEven(3751), Rupees(38));
  EXPECT_EQ(RoundToRupeesHalfEven(3749), Rupees(37));
}

// Each item repeats the starting side, market 3 with 123 on open, and adds one link in the fields
// ending in 1. There close1 is the half, so the links are 456 on market 3 close and 789 on market
// 5 open.
constexpr char kGhara[] = R"({"Items":[
  {"market":"3","open":"123","close":"0","market1":"3","open1":"456","close1":2},
  {"market":"3","open":"123","close":"0","market1":"5","open1":"789","close1":1}]})";

// Panna ghara from market 3 open: two links at 10 each, 20 sent.
TEST(BetSlipTest, GharaLinksShareTheStakeSent) {
  Result<ValidatedBet> bet = ValidateGharaBet(20, kGhara, {3, Half::kOpen}, Rupees(20));
  ASSERT_TRUE(bet.ok()) << bet.error().message;
  ASSERT_EQ(bet->lines.size(), 2u);
  EXPECT_EQ(bet->lines[0].amount, Rupees(10));
  EXPECT_EQ(bet->lines[0].link_on, (MarketHalf{3, Half::kClose}));
  EXPECT_EQ(bet->lines[1].link_number, "789");
  EXPECT_EQ(bet->lines[1].number, "123-789");
  // The shared starting half is counted once, beside the two linked halves.
  EXPECT_EQ(bet->halves.size(), 3u);
  // The minimum applies to each link's share: 8 over two links is 4, below 5.
  EXPECT_EQ(ValidateGharaBet(20, kGhara, {3, Half::kOpen}, Rupees(8)).error().message,
            "Minimum bet amount is 5");
  // 2001 paise can't be split evenly between two links, so it is refused and no paisa is dropped.
  EXPECT_EQ(ValidateGharaBet(20, kGhara, {3, Half::kOpen}, 2001).error().message,
            "Amount does not match the bet");
  // The starting half passed in must agree with the document, which names market 3.
  EXPECT_FALSE(ValidateGharaBet(20, kGhara, {4, Half::kOpen}, Rupees(20)).ok());
  EXPECT_FALSE(ValidateGharaBet(11, kGhara, {3, Half::kOpen}, Rupees(20)).ok());
  EXPECT_FALSE(ValidateGharaBet(3, kGhara, {3, Half::kOpen}, Rupees(20)).ok());
}

// A range of markets 2 to 4: open digit then close digit of each, one stake for all.
TEST(BetSlipTest, RangeBetIsOneLineOverEveryHalfOfTheRange) {
  // Here market is a position in the range and not an id. With the range starting at market 2,
  // positions 1, 2 and 3 stand for markets 2, 3 and 4, and each has two items, the open digit
  // before the close digit.
  constexpr char kRange[] = R"({"Items":[{"market":"1","close":"1"},{"market":"1","close":"2"},
    {"market":"2","close":"3"},{"market":"2","close":"4"},
    {"market":"3","close":"5"},{"market":"3","close":"6"}]})";
  Result<ValidatedBet> bet = ValidateGharaBet(25, kRange, {2, Half::kOpen}, Rupees(10));
  ASSERT_TRUE(bet.ok()) << bet.error().message;
  ASSERT_EQ(bet->lines.size(), 1u);
  EXPECT_EQ(bet->lines[0].number, "2:1-2 3:3-4 4:5-6");
  EXPECT_EQ(bet->halves.size(), 6u);
  // The minimum for this game type is 10, not the 5 that applies to a link. The stake is neither
  // divided nor multiplied by the six halves.
  EXPECT_EQ(ValidateGharaBet(25, kRange, {2, Half::kOpen}, Rupees(9)).error().message,
            "Minimum bet amount is 10");
  // A range has to start on an open half, and every market in it needs both digits; the document
  // below gives one digit for each of two markets.
  EXPECT_FALSE(ValidateGharaBet(25, kRange, {2, Half::kClose}, Rupees(10)).ok());
  EXPECT_FALSE(
      ValidateGharaBet(25, R"({"Items":[{"market":"1","close":"1"},{"market":"2","close":"2"}]})",
                       {2, Half::kOpen}, Rupees(10))
          .ok());
}

}  // namespace
}  // namespace server::games
