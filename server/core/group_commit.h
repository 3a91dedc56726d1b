// Write transactions that arrive together share one commit, so that one disk sync
// serves many requests. A change that fails is undone alone and the others still
// commit: a group first runs its changes one after another in the shared transaction,
// and if one fails, rolls back and runs them again, each in a savepoint of its own. A
// change may therefore run twice, and must do nothing but its work on the database.
// Submit() returns only once the shared commit is done, so a reply sent after it
// reports a change that is on disk.
//
//   Result<Balances> after = commits.Submit<Balances>(ctx.db, user, [&](Database& db) {
//     return RecordBet(db, ...);  // on `db`, which may be another connection
//   });
//
// Threads: Submit() from any thread, each caller with a connection of its own to the
// same database. A caller that finds a leader's place free leads a group: it runs the
// queued changes in order of their keys, and commits. Callers that arrive while every
// place is taken wait and form the next group. SQLite has one writer, so there is one
// place, and its groups run on a connection kept for them; on PostgreSQL several
// groups commit side by side, each on its leader's connection, since there a bet waits
// mostly on round trips to the database rather than on its sync. The changes take the
// write lock shared (WriteScope::kShared), so what they change must be locked:
// `lock_key` locks each key's rows (the wallet's row) for the group's transaction
// before any change runs, in ascending order of keys, and each change stays within
// its key.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/transaction.h"

namespace server {

class GroupCommit {
 public:
  using Change = std::function<Status(Database&)>;
  using LockKey = std::function<Status(Database&, int64_t key)>;

  // `max_group` bounds how many changes one transaction carries, `max_leaders` how many
  // groups run at once where the database allows more than one.
  explicit GroupCommit(LockKey lock_key, size_t max_group = 128, size_t max_leaders = 4)
      : lock_key_(std::move(lock_key)), max_group_(max_group), max_leaders_(max_leaders) {}

  // `order_key` is what the change is for (an account). The locks are taken outside the
  // changes' savepoints, so a change that is undone cannot undo a lock the rest of the
  // group relies on, and in one order, so that groups committing side by side in other
  // processes never deadlock.
  template <typename T, typename Fn>
  Result<T> Submit(Database& db, int64_t order_key, Fn&& change) {
    std::optional<Result<T>> outcome;
    Status status = SubmitChange(db, order_key, [&](Database& on) -> Status {
      outcome.emplace(change(on));
      return outcome->ok() ? Status::Ok() : Status(outcome->error());
    });
    if (!status.ok())
      return status.error();
    return std::move(*outcome);
  }

  Status SubmitChange(Database& db, int64_t order_key, const Change& change);

  // How many changes wait for the next group.
  size_t Waiting();

 private:
  struct Pending {
    int64_t order_key;
    const Change* change;
    Status status;
    bool taken = false;  // by a leader, into its group
    bool done = false;
    // Each caller waits on its own, so that a finished group wakes its members and the
    // next leader only, not every caller that waits.
    std::condition_variable wake;
  };

  enum class Outcome { kDone, kChangeFailed };

  void RunGroup(Database& db, std::vector<Pending*>& group);
  Outcome RunTogether(Database& db, std::vector<Pending*>& group);
  void RunEachInSavepoint(Database& db, std::vector<Pending*>& group);
  // Locks the group's keys in `tx`; false, with every member's status set, when the
  // transaction did not begin or a lock failed.
  bool Locked(Database& db, const Transaction& tx, std::vector<Pending*>& group);
  // Commits and gives a failed commit to every member that had succeeded.
  static void Commit(Transaction& tx, std::vector<Pending*>& group);
  // The connection a leader runs its group on. SQLite's groups run on one connection
  // of their own, so that its page cache and compiled statements stay warm from group
  // to group: a leader's own connection would find its cache stale after another's
  // commit. PostgreSQL keeps no such cache in the client, and its groups run side by
  // side, each on its leader's connection.
  Database& WriterFor(Database& db);
  // With the mutex held: lets the first queued caller lead if a place is free.
  void WakeNextLeader(size_t places);

  const LockKey lock_key_;
  const size_t max_group_;
  const size_t max_leaders_;
  std::mutex mutex_;
  std::vector<Pending*> queue_;
  size_t leaders_ = 0;
  // Opened beside the first SQLite leader's connection; used by one leader at a time,
  // since SQLite has one place.
  std::unique_ptr<Database> sqlite_writer_;
};

}  // namespace server
