/*
 * Turns amounts typed on a number grid, and numbers made by the generator, into bet lines, preview
 * rows and request texts, and checks each result exactly. A grid amount belongs to the table entry
 * at the same position, so the amounts list and the table must be read in step. Text that is no
 * stake is passed over when lines are built, while the preview also stops at an amount that is too
 * small. Generated bets instead take their numbers, points and market-halves from a BettingState
 * filled beforehand.
 */
#include "client/betting/bet_slip.h"
#include "client/foundation/decimal_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/betting/cross_numbers.h"
#include "client/foundation/panna_tables.h"
#include "platform/json/encode.h"

namespace client {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Only whole numbers other than 0 are stakes.
TEST(BetSlipTest, GridAmountsThatCount) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> amount;
  } cases[] = {{"10", 10},
               {"1", 1},
               {"010", 10},
               {"4.5", std::nullopt},
               {"ten", std::nullopt},
               {"", std::nullopt},
               {"0", std::nullopt},
               {"-10", std::nullopt},
               {"+5", std::nullopt},
               {" 5", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  // "010" reads as 10, so a leading zero doesn't mean octal. The last text has 20 digits, more
  // than a 64-bit integer holds, and must give no amount instead of a wrapped one.
  for (const Case& c : cases) {
    EXPECT_EQ(ReadGridAmount(c.text), c.amount) << c.text;
  }
}

// Grid lines stake each amount on the number at its position, written in plain decimal.
TEST(BetSlipTest, GridLinesAndTheirJson) {
  std::vector<std::string> amounts(singlepanna.size());
  amounts[0] = "10";   // 127
  amounts[1] = "20";   // 136
  amounts[2] = "4.5";  // skipped
  amounts[3] = "x";    // skipped
  GridSlip slip = BetLinesFromGrid(amounts, singlepanna);
  EXPECT_EQ(slip.betamount, 30);
  EXPECT_EQ(platform::json::Encode(BetNumberList{slip.lines}),
            R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})");

  // Position 5 of the table is written "5" here, whereas the preview pads jodi numbers to two
  // digits.
  const std::vector<std::string> jodi_amounts = {"", "", "", "", "", "1"};
  EXPECT_THAT(BetLinesFromGrid(jodi_amounts, jodi).lines,
              ElementsAre(Field(&BetNumber::index, "5")));
  EXPECT_THAT(BetLinesFromGrid(std::vector<std::string>{"7"}, triple).lines,
              ElementsAre(Field(&BetNumber::index, "0")));
}

// The preview writes numbers zero-padded by game and stops at the first amount below five.
TEST(BetSlipTest, PreviewRowsAndMinimum) {
  // The 10 and 5 become rows and total 15. The 3 then ends the preview, so the 20 after it is
  // never counted.
  const std::vector<std::string> amounts = {"", "10", "5", "3", "20"};
  PreviewSlip preview = BuildPreview(amounts, jodi, NumberWriting::kTwoDigits, 1);
  EXPECT_TRUE(preview.below_minimum);
  EXPECT_EQ(preview.betamount, 15);
  ASSERT_EQ(preview.rows.size(), 2u);
  EXPECT_EQ(preview.rows[0].line, 1);
  EXPECT_EQ(preview.rows[0].number, "01");
  EXPECT_EQ(preview.rows[0].half, "Open");
  // Exactly five is accepted: the minimum is inclusive.
  EXPECT_EQ(preview.rows[1].amount, 5);

  struct Case {
    std::span<const int> table;
    NumberWriting writing;
    const char* number;
  } cases[] = {{triple, NumberWriting::kThreeDigits, "000"},
               {RONLY, NumberWriting::kPlainOnGridThreeDigitsOnSlip, "123"},
               {singledigit, NumberWriting::kPlain, "0"}};
  for (const Case& c : cases) {
    PreviewSlip one = BuildPreview(std::vector<std::string>{"50"}, c.table, c.writing, 2);
    EXPECT_FALSE(one.below_minimum);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.rows[0].number, c.number);
    EXPECT_EQ(one.rows[0].half, "Close");
  }
}

// Request texts: market-half codes, their list, and amounts in plain decimal.
TEST(BetSlipTest, RequestTexts) {
  EXPECT_EQ(MarketHalfCode(3, 1), 31);
  EXPECT_EQ(MarketHalfCode(12, 2), 122);
  // The code is the market times ten plus the half, so 3 and 1 give 31. Here that would be
  // 9999999991, which doesn't fit a 32-bit int, so there is no code.
  EXPECT_EQ(MarketHalfCode(999999999, 1), std::nullopt);
  EXPECT_EQ(MarketCountText(std::vector<int>{31, 52}), "31,52");
  EXPECT_EQ(MarketCountText(std::vector<int>{}), "");
  EXPECT_EQ(DecimalText(100), "100");
  EXPECT_EQ(DecimalText(12.5f), "12.5");
  // Default stream formatting would turn a float this large into exponent form, which the request
  // text must not contain.
  EXPECT_EQ(DecimalText(15000000), "15000000");
}

// A generated bet (game 7, ank 0, 10 points) stakes the points on every number per market-half.
TEST(BetSlipTest, GeneratedLinesAndAmount) {
  BettingState state;
  state.ANkNUmber = 7;
  state.AddMarketbett = {31, 52};
  state.FinalBettArray = CroseNumbers(7, "0", GeneratorChoices{}).numbers;
  state.pointBet = 10;
  std::vector<BetNumber> lines = BetLinesFromGenerated(state);
  // Two market-halves still give 12 lines, one per number. The halves enter only the amount: 12
  // numbers x 10 points x 2 halves = 240.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines.front().index, "127");
  EXPECT_EQ(lines.front().value, 10);
  EXPECT_EQ(lines.back().index, "578");
  EXPECT_EQ(GeneratedBetAmount(state), 240);
  state.pointBet = 2000000000;
  // 12 x 2000000000 x 2 needs more than 32 bits, so the product must be computed in a wider type.
  EXPECT_EQ(GeneratedBetAmount(state), 48000000000);
}

}  // namespace
}  // namespace client
