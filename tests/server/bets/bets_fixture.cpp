/*
 * Builds the state that the bet tests start from and the helpers they share. The constructor
 * migrates a database, starts the server with the bet endpoints, then adds a funded user, a token
 * and six markets. Tests post slips with that token and afterwards compare the stored balances
 * with the ledger and the pending lines.
 */
#include "tests/server/bets/bets_fixture.h"

#include "server/accounts/schema.h"
#include "server/accounts/user_store.h"
#include "server/bets/bet_endpoints.h"
#include "server/bets/schema.h"
#include "server/core/schema.h"
#include "server/core/sessions.h"
#include "server/markets/schema.h"

namespace server::bets {

// The server takes a single list, so the migrations of the four modules are joined, accounts
// first.
std::vector<Migration> MigrationsForBetsTest() {
  std::vector<Migration> all = AccountsMigrations();
  for (auto* list : {&CoreMigrations, &MarketsMigrations, &BetsMigrations}) {
    for (Migration& m : (*list)())
      all.push_back(std::move(m));
  }
  return all;
}

// GoogleTest constructs the fixture anew for each test, so bets and line ids do not carry over.
// Checks here are EXPECT because ASSERT cannot be used in a constructor.
BetsTest::BetsTest() : server_(MigrationsForBetsTest(), RegisterBetsEndpoints) {
  Database& db = server_.db();
  const int64_t now = server_.clock().NowUnixSeconds();
  user_ = *CreateUser(db, {.mobile = "9876543210"}, now);
  // The opening 1000 goes through the wallet ledger rather than straight into a balance; otherwise
  // ExpectLedgerAddsUp would find a deposit with no entry behind it.
  EXPECT_TRUE(
      ApplyWalletChange(db, user_,
                        {.kind = kLedgerCredit, .deposit = Rupees(1000), .reference = "test"}, now)
          .ok());
  token_ = *IssueToken(db, user_, server_.clock());
  struct Row {
    int id;
    const char* name;
    const char* open;
    const char* close;
  };
  // The times are chosen around 10:00: SRIDEVI's open at 09:30 has passed but its close at 11:00
  // has not.
  for (const Row& m :
       {Row{1, "MORNING", "09:00", "09:30"}, Row{2, "SRIDEVI", "09:30", "11:00"},
        Row{3, "MILAN DAY", "11:00", "12:00"}, Row{4, "KALYAN", "13:00", "14:00"},
        Row{5, "RAJDHANI", "15:00", "16:00"}, Row{6, "MAIN BAZAR", "18:00", "20:00"}}) {
    EXPECT_TRUE(db.Run("INSERT INTO markets (id, name, open_time, close_time) VALUES (?, ?, ?, ?)",
                       m.id, m.name, m.open, m.close)
                    .ok());
  }
}

// The amount is the slip's total, not the stake of one line: 500 lines of 5 on one market half
// need "2500".
testing::Fields BetsTest::MainSlip(const std::string& select_btn,
                                   const std::string& market_count,
                                   const std::string& amount,
                                   const std::string& panna,
                                   const std::string& market) const {
  return {{"verToken", token_},      {"second", "0"},
          {"SelectBtn", select_btn}, {"MarketCount", market_count},
          {"market", market},        {"amount", amount},
          {"panna", panna},          {"opneclose", "1"}};
}

Balances BetsTest::BalancesOf(UserId user) {
  return *ReadBalances(server_.db(), user);
}

int64_t BetsTest::CountLines() {
  return server_.db().QueryInt("SELECT COUNT(*) FROM bet_lines")->value_or(0);
}

void BetsTest::ExpectLedgerAddsUp(UserId user) {
  // SUM over no rows is NULL, so COALESCE makes a user without entries add up to 0.
  Result<Statement> sums = server_.db().Query(
      "SELECT COALESCE(SUM(deposit_delta), 0), COALESCE(SUM(winnings_delta), 0),"
      " COALESCE(SUM(at_stake_delta), 0) FROM ledger WHERE user_id = ?",
      user);
  ASSERT_TRUE(sums.ok());
  ASSERT_TRUE(*sums->Step());
  Balances balances = BalancesOf(user);
  EXPECT_EQ(sums->Int(0), balances.deposit);
  EXPECT_EQ(sums->Int(1), balances.winnings);
  EXPECT_EQ(sums->Int(2), balances.at_stake);
  // Every paisa at stake is a pending line.
  EXPECT_EQ(server_.db()
                .QueryInt("SELECT COALESCE(SUM(amount), 0) FROM bet_lines WHERE user_id = ?"
                          " AND status = 0",
                          user)
                ->value_or(-1),
            balances.at_stake);
}

}  // namespace server::bets
