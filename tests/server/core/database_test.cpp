#include "server/core/database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "server/core/transaction.h"
#include "tests/server/testing/test_storage.h"

namespace server {
namespace {

// Reused statements start fresh: a query left mid-way or bound differently before
// does not leak into the next use, the same SQL open twice at once steps each on its
// own, and a statement may outlive its connection.
TEST(DatabaseTest, ReusedStatementsStartFreshAndMayOutliveTheConnection) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("matka-db-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  auto db = Database::Open(testing::FreshDatabaseTarget(folder));
  ASSERT_TRUE(db.ok());
  ASSERT_TRUE((*db)->ExecuteScript("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2), (3);").ok());
  constexpr char kAbove[] = "SELECT x FROM t WHERE x > ? ORDER BY x";
  {
    Result<Statement> first = (*db)->Query(kAbove, 0);
    ASSERT_TRUE(*first->Step());
    EXPECT_EQ(first->Int(0), 1);  // abandoned after one row
  }
  Result<Statement> again = (*db)->Query(kAbove, 1);
  ASSERT_TRUE(*again->Step());
  EXPECT_EQ(again->Int(0), 2);
  for (int64_t above : {2, 0}) {
    // `again` is still open, so each of these is a copy of its own, and going leaves
    // `again` where it was.
    Result<Statement> beside = (*db)->Query(kAbove, above);
    ASSERT_TRUE(*beside->Step());
    EXPECT_EQ(beside->Int(0), above + 1);
  }
  ASSERT_TRUE(*again->Step());
  EXPECT_EQ(again->Int(0), 3);
  EXPECT_FALSE(*again->Step());
  EXPECT_EQ((*db)->QueryInt("SELECT count(*) FROM t WHERE x > ?", 2)->value_or(-1), 1);
  EXPECT_EQ((*db)->QueryInt("SELECT count(*) FROM t WHERE x > ?", 0)->value_or(-1), 3);
  db->reset();  // `again` is still open
  EXPECT_TRUE(again->Step().ok());
  again = Result<Statement>(Error{"", ""});
  std::filesystem::remove_all(folder);
}

// On PostgreSQL a failed statement dooms its transaction, and COMMIT then quietly rolls
// back; that must come back as a failed commit, never as success.
TEST(DatabaseTest, CommitOfADoomedTransactionFails) {
  if (!testing::TestsOnPostgres())
    GTEST_SKIP() << "SQLite keeps a transaction after a failed statement";
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("matka-db-doomed-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  auto db = Database::Open(testing::FreshDatabaseTarget(folder));
  ASSERT_TRUE(db.ok());
  ASSERT_TRUE((*db)->ExecuteScript("CREATE TABLE t (x INTEGER CHECK (x > 0))").ok());
  {
    Transaction tx(**db);
    ASSERT_TRUE(tx.ok());
    EXPECT_TRUE((*db)->Run("INSERT INTO t VALUES (?)", 1).ok());
    EXPECT_FALSE((*db)->Run("INSERT INTO t VALUES (?)", -1).ok());
    EXPECT_FALSE(tx.Commit().ok());
  }
  EXPECT_EQ((*db)->QueryInt("SELECT count(*) FROM t")->value_or(-1), 0);
  std::filesystem::remove_all(folder);
}

// A connection that drops inside a transaction fails the rest of it rather than
// running it outside one, and reconnects for the next request.
TEST(DatabaseTest, ConnectionLostInATransactionFailsItAndThenRecovers) {
  if (!testing::TestsOnPostgres())
    GTEST_SKIP() << "a SQLite connection cannot drop";
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("matka-db-dropped-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::string target = testing::FreshDatabaseTarget(folder);
  auto db = Database::Open(target);
  auto other = Database::Open(target);
  ASSERT_TRUE(db.ok() && other.ok());
  ASSERT_TRUE((*db)->ExecuteScript("CREATE TABLE t (x INTEGER)").ok());
  {
    Transaction tx(**db);
    ASSERT_TRUE(tx.ok());
    int64_t backend = (*db)->QueryInt("SELECT pg_backend_pid()")->value_or(0);
    ASSERT_TRUE((*other)->QueryInt("SELECT 1 FROM pg_terminate_backend(?)", backend).ok());
    EXPECT_FALSE((*db)->Run("INSERT INTO t VALUES (?)", 1).ok());  // the drop is noticed
    EXPECT_FALSE((*db)->Run("INSERT INTO t VALUES (?)", 2).ok());  // not run on its own
    EXPECT_FALSE(tx.Commit().ok());
  }
  EXPECT_EQ((*db)->QueryInt("SELECT count(*) FROM t")->value_or(-1), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
