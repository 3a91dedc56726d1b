// Write transactions that arrive together share one commit, so that one disk sync
// serves many requests. Each submitted change runs in a savepoint of its own inside the
// shared transaction: a change that fails is undone alone and the others still commit.
// Submit() returns only once the shared commit is done, so a reply sent after it
// reports a change that is on disk.
//
//   Result<Balances> after = commits.Submit<Balances>(ctx.db, user, [&](Database& db) {
//     return RecordBet(db, ...);  // on `db`, which may be another request's connection
//   });
//
// Threads: Submit() from any thread, each caller with a connection of its own. The first
// caller to find no commit running leads a group: it runs every queued change on its own
// connection, in order of their keys, and commits. Callers that arrive meanwhile wait and
// form the next group. The changes take the write lock shared (WriteScope::kShared), so
// they must lock what they read to change (the wallet's row) and stay within one key.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

class GroupCommit {
 public:
  using Change = std::function<Status(Database&)>;

  // `max_group` bounds how many changes one transaction carries.
  explicit GroupCommit(size_t max_group = 128) : max_group_(max_group) {}

  // `order_key` (the account the change is for) orders the changes within a group, so
  // that groups committing side by side lock rows in the same order and never deadlock.
  template <typename T, typename Fn>
  Result<T> Submit(Database& db, int64_t order_key, Fn&& change) {
    std::optional<Result<T>> outcome;
    Status status = SubmitChange(db, order_key, [&](Database& on) -> Status {
      outcome.emplace(change(on));
      return outcome->ok() ? Status::Ok() : Status(outcome->error());
    });
    if (!status.ok()) return status.error();
    return std::move(*outcome);
  }

  Status SubmitChange(Database& db, int64_t order_key, const Change& change);

 private:
  struct Pending {
    int64_t order_key;
    const Change* change;
    Status status;
    bool done = false;
  };

  void RunGroup(Database& db, std::vector<Pending*>& group);

  const size_t max_group_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<Pending*> queue_;
  bool leading_ = false;
};

}  // namespace server
