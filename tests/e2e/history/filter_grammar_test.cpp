// The bet history's filter texts against the server's own parser: every text the screen
// can build is accepted and means what the toggles and markets say.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "client/history/bet_filter_text.h"
#include "server/history/bet_filter.h"

namespace client {
namespace {

// All 32 toggle combinations, with no market, one, two in either order, a repeated one and
// the ends of the id range.
TEST(FilterGrammarTest, EveryBuildableFilterIsAcceptedWithItsMeaning) {
  const std::vector<std::vector<int>> market_sets = {{}, {3}, {3, 7}, {7, 3}, {5, 5}, {0, INT_MAX}};
  for (unsigned combo = 0; combo < 32; ++combo) {
    std::array<int, 5> toogle{};
    for (int t = 0; t < 5; ++t)
      toogle[t] = (combo >> t) & 1;
    for (const std::vector<int>& markets : market_sets) {
      std::string text = ToggleClauses(toogle);
      for (int id : markets)
        text += FilterClause(FilterColumn::kMarket, id);
      const auto parsed = server::history::ParseBetFilter(text);
      ASSERT_TRUE(parsed.has_value()) << text;
      const uint32_t halves = (toogle[0] << 1) | (toogle[1] << 2);
      const uint32_t states = (toogle[2] << 1) | (toogle[3] << 2) | (toogle[4] << 0);
      EXPECT_EQ(parsed->half_mask, halves) << text;
      EXPECT_EQ(parsed->state_mask, states) << text;
      std::vector<int> distinct = markets;
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      EXPECT_EQ(parsed->markets, distinct) << text;
    }
  }
}

}  // namespace
}  // namespace client
