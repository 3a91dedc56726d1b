/*
 * Exercises session tokens, transactions and migrations directly on a test server's database,
 * without sending requests. Time is moved by advancing the server's own clock, which is also the
 * clock handed to the token functions, so expiry is tested without waiting.
 */
#include "server/core/sessions.h"

#include <gtest/gtest.h>

#include "server/core/migrations.h"
#include "server/core/schema.h"
#include "server/core/transaction.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

std::vector<Migration> WithUsers() {
  // User 7 is seeded because the token test issues its token to that id; it is also the single row
  // the transaction test counts.
  std::vector<Migration> all{{"test-users", "CREATE TABLE users (id INTEGER PRIMARY KEY);"
                                            "INSERT INTO users (id) VALUES (7);"}};
  for (Migration& m : CoreMigrations()) all.push_back(std::move(m));
  return all;
}

// A token works until its expiry, is never stored in the clear, and junk never matches.
TEST(SessionsTest, TokensAuthenticateUntilExpiry) {
  testing::TestServer server(WithUsers(), [](Router&, const ServerEnvironment&) {});
  Database& db = server.db();
  Result<std::string> token = IssueToken(db, 7, server.clock());
  ASSERT_TRUE(token.ok());
  EXPECT_EQ(token->size(), 64u);
  EXPECT_EQ(Authenticate(db, *token, server.clock()), std::optional<UserId>(7));
  // Looks for a row whose stored hash equals the raw token. Zero matches shows that what is stored
  // differs from what the client holds.
  EXPECT_EQ(*db.QueryInt("SELECT COUNT(*) FROM sessions WHERE token_hash = ?", *token),
            std::optional<int64_t>(0));

  for (std::string junk : {std::string(), std::string(64, 'a'), *token + "0",
                           std::string("' OR 1=1 --")}) {
    EXPECT_FALSE(Authenticate(db, junk, server.clock())) << junk;
  }
  // One second before expiry the token still works. Renewal then starts a full lifetime from this
  // moment, so a second advance of the same length again leaves one second, and the last two
  // seconds pass the end.
  server.clock().Advance(kSessionLifetime - std::chrono::seconds(1));
  EXPECT_TRUE(Authenticate(db, *token, server.clock()));
  ASSERT_TRUE(RenewToken(db, *token, server.clock()).ok());
  server.clock().Advance(kSessionLifetime - std::chrono::seconds(1));
  EXPECT_TRUE(Authenticate(db, *token, server.clock()));
  server.clock().Advance(std::chrono::seconds(2));
  EXPECT_FALSE(Authenticate(db, *token, server.clock()));
}

// A transaction that is not committed leaves nothing behind; migrations run once.
TEST(SessionsTest, UncommittedTransactionRollsBackAndMigrationsAreIdempotent) {
  testing::TestServer server(WithUsers(), [](Router&, const ServerEnvironment&) {});
  Database& db = server.db();
  {
    // The transaction is left without a commit, so closing this scope must undo the insert of user
    // 8.
    Transaction tx(db);
    ASSERT_TRUE(tx.ok());
    ASSERT_TRUE(db.Run("INSERT INTO users (id) VALUES (8)").ok());
  }
  EXPECT_EQ(*db.QueryInt("SELECT COUNT(*) FROM users"), std::optional<int64_t>(1));
  // Running the first migration again would fail on the existing table, so success means applied
  // ones are skipped.
  EXPECT_TRUE(ApplyMigrations(db, WithUsers()).ok());
  EXPECT_EQ(*db.QueryInt("SELECT COUNT(*) FROM users"), std::optional<int64_t>(1));
  std::vector<Migration> broken = WithUsers();
  // The first statement is valid and the second fails, so a surviving table named half would
  // reveal a partly applied migration.
  broken.push_back({"test-broken", "CREATE TABLE half (x); SELECT nonsense FROM nowhere;"});
  EXPECT_FALSE(ApplyMigrations(db, broken).ok());
  EXPECT_FALSE(db.QueryInt("SELECT COUNT(*) FROM half").ok());  // rolled back whole
}

}  // namespace
}  // namespace server
