/*
 * Prepares a database on disk or in PostgreSQL for tests that start the real program, and checks
 * its ledger afterwards. MakeBettingWorld returns targets and credentials but no open connection,
 * so a test can hand them to a spawned server and later open the database itself.
 */
#include "tests/server/app/betting_world.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/app/all_migrations.h"
#include "tests/server/app/spawned_server.h"
#include "tests/server/testing/test_storage.h"

namespace server {

// The connection is local and closes on return, before the caller starts a server on the same
// database.
BettingWorld MakeBettingWorld(const std::filesystem::path& folder, Paise deposit) {
  BettingWorld world;
  world.db = testing::FreshDatabaseTarget(folder, "bets.db");
  world.images = (folder / "images").string();
  auto db = Database::Open(world.db);
  EXPECT_TRUE(db.ok());
  // An ASSERT cannot be used in a function that returns a value, so a failed open is reported and
  // the world goes back with user 0 and an empty token.
  if (!db.ok())
    return world;
  EXPECT_TRUE(ApplyMigrations(**db, AllMigrations()).ok());
  // The token is issued at kTestNow, the time that the crash test also passes to the server with
  // --now.
  ServerClock clock = *ServerClock::StartingAt(kTestNow);
  world.user = *CreateUser(**db, NewUser{.mobile = "9876543210"}, clock.NowUnixSeconds());
  EXPECT_TRUE(ApplyWalletChange(
                  **db, world.user,
                  WalletChange{.kind = kLedgerCredit, .deposit = deposit, .reference = "test"},
                  clock.NowUnixSeconds())
                  .ok());
  world.token = *IssueToken(**db, world.user, clock);
  EXPECT_TRUE((*db)
                  ->ExecuteScript("INSERT INTO markets (id, name, open_time, close_time)"
                                  " VALUES (1, 'A', '09:00', '09:30'), (2, 'B', '09:30', '10:30'),"
                                  " (3, 'C', '11:00', '12:00')")
                  .ok());
  return world;
}

// Only the JSON is encoded, since its braces and quotes cannot stand raw in a form; the token is
// inserted as given.
std::string TenRupeeBetBody(const std::string& token) {
  return "verToken=" + token + "&second=0&SelectBtn=" +
         httplib::detail::encode_query_param(R"({"bets":[{"value":10,"index":"127"}]})") +
         "&MarketCount=31&market=3&amount=10&panna=3&opneclose=1";
}

void ExpectLedgerAddsUp(Database& db, UserId user) {
  // The coalesce calls turn the null sum of a user without ledger rows into 0, which matches an
  // untouched wallet.
  Result<Statement> sums = db.Query(
      "SELECT coalesce(sum(deposit_delta), 0), coalesce(sum(winnings_delta), 0),"
      " coalesce(sum(unclear_delta), 0), coalesce(sum(at_stake_delta), 0) FROM ledger"
      " WHERE user_id = ?",
      user);
  ASSERT_TRUE(sums.ok() && *sums->Step());
  Result<Balances> wallet = ReadBalances(db, user);
  ASSERT_TRUE(wallet.ok());
  EXPECT_EQ(sums->Int(0), wallet->deposit);
  EXPECT_EQ(sums->Int(1), wallet->winnings);
  EXPECT_EQ(sums->Int(2), wallet->unclear);
  EXPECT_EQ(sums->Int(3), wallet->at_stake);
  // The stake is checked a second time against the pending lines, so a ledger row without its bet
  // line is noticed. The fallback of -1 keeps a missing value from passing as an empty stake.
  EXPECT_EQ(db.QueryInt("SELECT coalesce(sum(amount), 0) FROM bet_lines WHERE user_id = ?"
                        " AND status = 0",
                        user)
                ->value_or(-1),
            wallet->at_stake);
}

}  // namespace server
