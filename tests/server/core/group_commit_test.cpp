#include "server/core/group_commit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "tests/server/testing/test_storage.h"

namespace server {
namespace {

class GroupCommitTest : public ::testing::Test {
 protected:
  GroupCommitTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("matka-group-commit-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    auto db = Database::Open(testing::FreshDatabaseTarget(folder_));
    EXPECT_TRUE(db.ok());
    db_ = std::move(*db);
    EXPECT_TRUE(db_->ExecuteScript("CREATE TABLE t (id INTEGER PRIMARY KEY, k INTEGER NOT NULL,"
                                   " v INTEGER NOT NULL CHECK (v >= 0))")
                    .ok());
  }
  ~GroupCommitTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::unique_ptr<Database> db_;
};

// While a first change holds the commit, four more queue and then share one group: the
// one that fails its own check after writing and the one whose statement fails are
// undone alone, the other two commit, and the group runs in order of its keys (twice,
// since a failure makes it run again with a savepoint for each change).
TEST_F(GroupCommitTest, FailingChangesInAGroupLeaveTheOthersCommitted) {
  std::vector<int64_t> locked;
  // One group at a time, so that the four queue behind the first on either database.
  GroupCommit commits(
      [&](Database&, int64_t key) {
        locked.push_back(key);
        return Status::Ok();
      },
      128, 1);
  auto insert = [](int64_t key, int64_t value) {
    return [=](Database& db) -> Status {
      Result<int> done = db.Run("INSERT INTO t (k, v) VALUES (?, ?)", key, value);
      return done.ok() ? Status::Ok() : Status(done.error());
    };
  };
  struct Case {
    int64_t key;
    GroupCommit::Change change;
    bool commits;
  };
  std::vector<Case> cases = {
      {40, insert(40, 1), true},
      {30,
       [&](Database& db) -> Status {
         (void)insert(30, 1)(db);
         return Error{"Insufficient balance", ""};
       },
       false},
      {20, insert(20, -1), false},  // breaks the CHECK
      {10, insert(10, 1), true},
  };

  std::vector<std::unique_ptr<Database>> connections;
  for (size_t i = 0; i <= cases.size(); ++i)
    connections.push_back(db_->OpenSibling().value());
  std::atomic<bool> leading{false};
  std::thread leader([&] {
    Status first = commits.SubmitChange(*connections[0], 0, [&](Database& db) {
      leading = true;
      while (commits.Waiting() < cases.size())
        std::this_thread::yield();
      return insert(0, 1)(db);
    });
    EXPECT_TRUE(first.ok());
  });
  while (!leading)
    std::this_thread::yield();
  std::vector<Status> outcomes(cases.size());
  std::vector<std::thread> followers;
  for (size_t i = 0; i < cases.size(); ++i) {
    followers.emplace_back([&, i] {
      outcomes[i] = commits.SubmitChange(*connections[i + 1], cases[i].key, cases[i].change);
    });
  }
  leader.join();
  for (std::thread& follower : followers)
    follower.join();

  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(outcomes[i].ok(), cases[i].commits) << "key " << cases[i].key;
  }
  EXPECT_EQ(outcomes[1].error().message, "Insufficient balance");
  EXPECT_EQ(locked, (std::vector<int64_t>{0, 10, 20, 30, 40, 10, 20, 30, 40}));
  Result<Statement> rows = db_->Query("SELECT k FROM t ORDER BY id");
  std::vector<int64_t> keys;
  while (*rows->Step())
    keys.push_back(rows->Int(0));
  EXPECT_EQ(keys, (std::vector<int64_t>{0, 10, 40}));
}

}  // namespace
}  // namespace server
