/*
 * Seeds the demo bets for the fixture's user and checks how each was settled. Market results are
 * stored first, the seeding then places and settles the bets against them, and the test reads back
 * the lines, the balances and the ledger.
 */
#include "server/bets/bets_demo.h"

#include <gtest/gtest.h>

#include "tests/server/bets/bets_fixture.h"

namespace server::bets {
namespace {

// Past bets settle by the calendar's results; a day without results stays pending.
TEST_F(BetsTest, DemoBetsSettleByThePastResultsAndKeepTheDeposit) {
  // These rows must exist before the seeding, which settles from them. The 21st is left out on
  // purpose, so its bets have nothing to settle by.
  for (auto [market, day, open, close] :
       {std::tuple{1, "2026-12-19", "347", "127"}, std::tuple{2, "2026-12-20", "127", "159"}}) {
    ASSERT_TRUE(server_.db()
                    .Run("INSERT INTO market_results (market_id, day, open_panna, close_panna)"
                         " VALUES (?, ?, ?, ?)",
                         market, day, open, close)
                    .ok());
  }
  ASSERT_TRUE(SeedBetsDemo(server_.db(), {.clock = server_.clock(), .demo_user = user_}).ok());

  Result<Statement> lines =
      server_.db().Query("SELECT day, number, status FROM bet_lines ORDER BY id");
  std::vector<std::tuple<std::string, std::string, int64_t>> got;
  while (*lines->Step())
    got.emplace_back(lines->Text(0), lines->Text(1), lines->Int(2));
  using Row = std::tuple<std::string, std::string, int64_t>;
  // Status 0 is pending, 1 won and 2 lost. An ank is the last digit of the panna's sum: 3+4+7 = 14
  // gives 4.
  EXPECT_EQ(got, (std::vector<Row>{{"2026-12-19", "4", 1},  // open 347 has ank 4: won
                                   {"2026-12-19", "7", 2},
                                   {"2026-12-20", "127", 1},  // open panna 127: won
                                   {"2026-12-20", "45", 2},   // jodi 45 against 05: lost
                                   {"2026-12-21", "118", 0},  // no result that day
                                   {"2026-12-21", "550", 0},
                                   {"2026-12-21", "0", 0}}));
  Balances balances = BalancesOf(user_);
  EXPECT_EQ(balances.deposit, Rupees(1000));
  // Only the two won lines pay: 95 for the ank and 1500 for the panna.
  EXPECT_EQ(balances.winnings, Rupees(95) + Rupees(1500));
  ExpectLedgerAddsUp(user_);
}

}  // namespace
}  // namespace server::bets
