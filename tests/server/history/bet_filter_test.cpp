/*
 * Checks the parser that turns the history screen's SQL-like filter text into a BetFilter of two
 * bit masks and a sorted market list. The text is treated as a small fixed grammar, and a single
 * deviation refuses all of it. The remaining tests cover the cap on markets and the JSON array
 * through which the ids reach a query.
 */
#include "server/history/bet_filter.h"

#include <gtest/gtest.h>

namespace server::history {
namespace {

struct FilterCase {
  const char* name;
  // A std::string and not a C string, because one case holds a NUL byte.
  std::string text;
  // nullopt means refused. It differs from an empty BetFilter, which is an accepted filter that
  // narrows nothing.
  std::optional<BetFilter> expected;
};

// A value n sets bit n, so halves 1 and 2 together give 2 + 4 = 6, and states 0, 1 and 2 give 1 +
// 2 + 4 = 7.
constexpr uint32_t Bit(int n) {
  return 1u << n;
}

// Every text the history screen can build parses to the filter it means; anything else is
// refused whole.
TEST(BetFilterTest, AcceptsExactlyTheScreensClauseForms) {
  // Expected filters list the half mask, the state mask, then the markets. The NUL case passes its
  // length, 18, explicitly; without it the text would end at the NUL and merely repeat the
  // missing-quote case.
  const FilterCase cases[] = {
      {"empty means no filter", "", BetFilter{}},
      {"open half", " AND `openclose`='1'", BetFilter{Bit(1), 0, {}}},
      {"both halves", " AND `openclose`='1' AND `openclose`='2'",
       BetFilter{Bit(1) | Bit(2), 0, {}}},
      {"three states", " AND `status`='1' AND `status`='2' AND `status`='0'",
       BetFilter{0, Bit(0) | Bit(1) | Bit(2), {}}},
      {"toggles 1 and 4 with markets 3 and 7",
       " AND `openclose`='1' AND `status`='2' AND `market`='3' AND `market`='7'",
       BetFilter{Bit(1), Bit(2), {3, 7}}},
      {"markets deduplicated and sorted", " AND `market`='12' AND `market`='3' AND `market`='12'",
       BetFilter{0, 0, {3, 12}}},
      {"sql after a clause", " AND `market`='3' OR 1=1", std::nullopt},
      {"quote inside the value", " AND `market`='3'' OR ''1'='1'", std::nullopt},
      {"no leading space", "AND `market`='3'", std::nullopt},
      {"lower-case and", " and `market`='3'", std::nullopt},
      {"unknown column", " AND `user_id`='1'", std::nullopt},
      {"half out of range", " AND `openclose`='3'", std::nullopt},
      {"state out of range", " AND `status`='3'", std::nullopt},
      {"leading zero", " AND `market`='03'", std::nullopt},
      {"negative", " AND `market`='-3'", std::nullopt},
      {"beyond int", " AND `market`='2147483648'", std::nullopt},
      {"empty value", " AND `market`=''", std::nullopt},
      {"unquoted value", " AND `market`=3", std::nullopt},
      {"missing closing quote", " AND `market`='3", std::nullopt},
      {"trailing space", " AND `market`='3' ", std::nullopt},
      {"comment", " AND `market`='3'--", std::nullopt},
      {"separator between clauses", " AND `market`='3'; AND `market`='4'", std::nullopt},
      {"nul byte in the value", std::string(" AND `market`='3\0'", 18), std::nullopt},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(ParseBetFilter(c.text), c.expected) << c.name;
  }
}

// Sixty-four distinct markets are accepted; the sixty-fifth is refused, while repeats of
// an already named market do not count against the cap.
TEST(BetFilterTest, CapsTheNumberOfDistinctMarkets) {
  std::string text;
  for (size_t id = 1; id <= kMaxFilterMarkets; ++id) {
    text += " AND `market`='" + std::to_string(id) + "'";
  }
  // This is one clause more than the cap but adds no new market, so acceptance shows that distinct
  // ids are counted and not clauses.
  text += " AND `market`='1'";
  ASSERT_TRUE(ParseBetFilter(text).has_value());
  // Market 999 is new to a list that is already full.
  EXPECT_FALSE(ParseBetFilter(text + " AND `market`='999'").has_value());
}

// The market ids are bound as one JSON array parameter.
TEST(BetFilterTest, WritesMarketsAsJsonArray) {
  // With no markets the result is still a valid JSON array, not an empty string.
  EXPECT_EQ(MarketsAsJsonArray(BetFilter{0, 0, {3, 7}}), "[3,7]");
  EXPECT_EQ(MarketsAsJsonArray(BetFilter{}), "[]");
}

}  // namespace
}  // namespace server::history
