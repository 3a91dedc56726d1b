/*
 * Feeds typed panel entries to GenerateRecords and follows what it reports and what it leaves in
 * the BettingState. An entry first has to pass checks on its points and field shapes, and then the
 * game's rule has to yield numbers; a failure at either stage leaves the earlier numbers and total
 * in place, though the points are already overwritten. A success replaces the list and returns
 * sorted rows with totals. RemoveIndexArray then works on that same state, so a row can be deleted
 * only after a generation has filled it.
 */
#include "client/betting/generate_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace client {
namespace {

using ::testing::ElementsAre;

// Fills just the three text fields; toggles, panna kinds and position digits keep their defaults
// unless a test sets them.
DigitPanelEntry Entry(std::string first, std::string main, std::string points) {
  DigitPanelEntry entry;
  entry.StartSamInput = std::move(first);
  entry.inputField = std::move(main);
  entry.inputFieldPoint = std::move(points);
  return entry;
}

// A state as left by an earlier generation, so a failed attempt shows what it keeps.
BettingState EarlierState(int game) {
  // The 127 and the total of 10 act as markers: if either differs after a failed attempt, the
  // attempt has overwritten an earlier result.
  BettingState state;
  state.ANkNUmber = game;
  state.AddMarketbett = {31};
  state.FinalBettArray = {"127"};
  state.pointBet = 10;
  state.TotalPointAmount = 10;
  return state;
}

struct AttemptCase {
  const char* name;
  int game;
  DigitPanelEntry entry;
  ErrorMark mark;
  // Tells the two stages of failure apart: false when the entry itself was rejected, true when it
  // was well formed but its rule gave no numbers.
  bool checks_passed;
  int pointBet_after;
};

// A failed attempt shows its mark, rewrites only the points and keeps the earlier results.
TEST(GenerateRecordsTest, FailedAttemptsShowTheirMark) {
  // Points of 4 are stored although they are refused, and text that isn't a whole number is stored
  // as 0. The family entry 721 has the right length and so passes the checks, then fails in the
  // rule. A refused five-panna group shows no mark at all. For the CP sangam, the mark falls on
  // the first field when the first CP matches nothing, and on the second when that one isn't a
  // number.
  const AttemptCase cases[] = {
      {"points below five", 7, Entry("", "3", "4"), ErrorMark::kErrorInput3, false, 4},
      {"points not a whole number", 7, Entry("", "3", "4.5"), ErrorMark::kErrorInput3, false, 0},
      {"points missing", 7, Entry("", "3", ""), ErrorMark::kErrorInput3, false, 0},
      {"open ank of two characters", 17, Entry("12", "123", "10"), ErrorMark::kErrorInput1, false,
       10},
      {"open panna of two characters", 16, Entry("12", "5", "10"), ErrorMark::kErrorInput1, false,
       10},
      {"main field of the wrong length", 7, Entry("", "12", "10"), ErrorMark::kErrorInput2, false,
       10},
      {"motor digits too few", 10, Entry("", "123", "10"), ErrorMark::kErrorInput2, false, 10},
      {"second cp not a number", 26, Entry("12", "3x", "10"), ErrorMark::kErrorInput2, false, 10},
      {"grid game typed on the panel", 13, Entry("", "12", "10"), ErrorMark::kErrorInput2, false,
       10},
      {"family of a non-panna", 6, Entry("", "721", "10"), ErrorMark::kErrorInput2, true, 10},
      {"sangam of non-digits", 18, Entry("12a", "456", "10"), ErrorMark::kErrorInput2, true, 10},
      {"cp sangam without match", 26, Entry("21", "34", "10"), ErrorMark::kErrorInput1, true, 10},
      {"five-panna group refused", 24, Entry("", "x", "10"), ErrorMark::kNone, true, 10},
  };
  for (const AttemptCase& c : cases) {
    // A fresh state for each case keeps the points written by one attempt out of the next.
    BettingState state = EarlierState(c.game);
    GenerationReport report = GenerateRecords(c.entry, state);
    EXPECT_EQ(report.mark, c.mark) << c.name;
    EXPECT_EQ(report.checks_passed, c.checks_passed) << c.name;
    EXPECT_FALSE(report.generated) << c.name;
    EXPECT_EQ(state.pointBet, c.pointBet_after) << c.name;
    EXPECT_THAT(state.FinalBettArray, ElementsAre("127")) << c.name;
    EXPECT_EQ(state.TotalPointAmount, 10) << c.name;
  }
}

struct SangamCase {
  const char* name;
  int game;
  const char* first;
  const char* main;
  const char* number;
};

// Sangam games generate the one number of their two parts.
TEST(GenerateRecordsTest, SangamGivesOneNumber) {
  // The number is the first field followed by the main one. The lengths differ by game: three
  // digits and one for 16, one and three for 17, three and three for 18.
  const SangamCase cases[] = {
      {"half sangam A", 16, "123", "5", "1235"},
      {"half sangam B", 17, "5", "123", "5123"},
      {"full sangam", 18, "123", "456", "123456"},
  };
  for (const SangamCase& c : cases) {
    BettingState state = EarlierState(c.game);
    GenerationReport report = GenerateRecords(Entry(c.first, c.main, "5"), state);
    EXPECT_TRUE(report.generated) << c.name;
    EXPECT_THAT(state.FinalBettArray, ElementsAre(c.number)) << c.name;
    EXPECT_THAT(report.rows, ElementsAre(NumberRecorss{c.number})) << c.name;
    EXPECT_EQ(report.totals.TotalBids, 1u) << c.name;
    // There is no second CP in these games, so none may be left for the request.
    EXPECT_EQ(state.second, 0) << c.name;
  }
}

// The list keeps generation order; the rows are ascending; deleting a row recounts.
TEST(GenerateRecordsTest, BigDigitsThenDeleteFirstRow) {
  BettingState state = EarlierState(14);
  DigitPanelEntry entry = Entry("", "", "10");
  // The main field stays empty in this game; the toggle makes the choice, and 2 selects the big
  // digits.
  entry.ToggelOn = 2;
  GenerationReport report = GenerateRecords(entry, state);
  ASSERT_TRUE(report.generated);
  EXPECT_THAT(state.FinalBettArray, ElementsAre("6", "7", "8", "9", "0"));
  EXPECT_THAT(report.rows, ElementsAre(NumberRecorss{"0"}, NumberRecorss{"6"}, NumberRecorss{"7"},
                                       NumberRecorss{"8"}, NumberRecorss{"9"}));

  // The index counts the ascending rows, not the generation order. Row 0 shows "0", which was
  // generated last, so that number goes and 6 to 9 remain.
  std::optional<GeneratedTotals> totals = RemoveIndexArray(0, state);
  ASSERT_TRUE(totals);
  EXPECT_THAT(state.FinalBettArray, ElementsAre("6", "7", "8", "9"));
  EXPECT_EQ(totals->TotalBids, 4u);
  // 4 numbers x 10 points x 1 market-half.
  EXPECT_EQ(totals->TotalPoint, "40");
  EXPECT_EQ(state.TotalPointAmount, 40);
}

// Deleting outside the list is logged and changes nothing.
TEST(GenerateRecordsTest, DeleteOutOfRangeIsLoggedOnly) {
  BettingState state = EarlierState(7);
  test_support::LogCapture log;
  // The list holds one number, so 0 is the only valid index; 1 lies just past the end and -1
  // before the start.
  EXPECT_FALSE(RemoveIndexArray(1, state));
  EXPECT_FALSE(RemoveIndexArray(-1, state));
  EXPECT_THAT(state.FinalBettArray, ElementsAre("127"));
  EXPECT_THAT(log.Lines(), ElementsAre("error: Invalid index: 1. List count: 1",
                                       "error: Invalid index: -1. List count: 1"));
}

// Totals count one market-half in TotalPointAmount and every selected one in TotalPoint.
TEST(GenerateRecordsTest, TotalsOverTwoMarkets) {
  BettingState state = EarlierState(12);
  state.AddMarketbett = {31, 52};
  GenerationReport report = GenerateRecords(Entry("", "12", "10"), state);
  ASSERT_TRUE(report.generated);
  EXPECT_EQ(report.totals.TotalBids, 8u);
  // 8 numbers x 10 points make 80 for one market-half, and the two selected halves double it to
  // 160.
  EXPECT_EQ(report.totals.TotalPoint, "160");
  EXPECT_EQ(state.TotalPointAmount, 80);
}

// Points large enough to overflow 32 bits in the totals still total exactly.
TEST(GenerateRecordsTest, TotalsDoNotOverflow) {
  BettingState state = EarlierState(8);
  state.AddMarketbett = {31, 32};
  state.FinalBettArray.clear();
  GenerationReport report = GenerateRecords(Entry("", "", "2000000000"), state);
  ASSERT_TRUE(report.generated);
  EXPECT_EQ(report.totals.TotalBids, 120u);
  // 120 numbers x 2000000000 points x 2 market-halves. The points alone still fit 32 bits, but
  // neither total does.
  EXPECT_EQ(report.totals.TotalPoint, "480000000000");
}

// Mera panna with no position typed takes every panna of the chosen kinds.
TEST(GenerateRecordsTest, MeraPannaWithoutPositions) {
  BettingState state = EarlierState(8);
  DigitPanelEntry entry = Entry("", "", "5");
  ASSERT_TRUE(GenerateRecords(entry, state).generated);
  EXPECT_EQ(state.FinalBettArray.size(), 120u);
  // The second run reuses the state, so its numbers have to replace the 120 from the first.
  entry.choices.kinds = {true, true, true};
  entry.choices.endNumber = "0";
  GenerationReport report = GenerateRecords(entry, state);
  ASSERT_TRUE(report.generated);
  // Triples are generated after singles and doubles, yet 000 comes first here because the rows are
  // sorted.
  EXPECT_EQ(report.rows.front().Value, "000");
}

// A CP sangam bet generates from the first CP and keeps the second for the request.
TEST(GenerateRecordsTest, CpSangamStoresTheSecondCp) {
  BettingState state = EarlierState(26);
  GenerationReport report = GenerateRecords(Entry("12", "34", "5"), state);
  ASSERT_TRUE(report.generated);
  // The ten numbers come from 12 alone; 34 adds none and is kept as a number beside the list.
  EXPECT_EQ(state.FinalBettArray.size(), 10u);
  EXPECT_EQ(state.second, 34);
}

}  // namespace
}  // namespace client
