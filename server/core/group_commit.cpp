#include "server/core/group_commit.h"

#include <algorithm>
#include <exception>

namespace server {
namespace {

// Runs one change and turns a throw into a failure, so one change cannot take down
// the group.
Status RunChange(Database& db, const GroupCommit::Change& change) {
  try {
    return change(db);
  } catch (const std::exception& e) {
    return Error{kStorageBusy, std::string("change threw: ") + e.what()};
  }
}

Status RunInSavepoint(Database& db, const GroupCommit::Change& change) {
  if (Status s = db.ExecuteScript("SAVEPOINT change"); !s.ok())
    return s;
  Status status = RunChange(db, change);
  if (status.ok()) {
    Status released = db.ExecuteScript("RELEASE SAVEPOINT change");
    return released.ok() ? status : released;
  }
  // Undo this change alone; the savepoint's rollback also clears a failed statement's
  // hold on the transaction, so the changes after it can still run.
  (void)db.ExecuteScript("ROLLBACK TO SAVEPOINT change; RELEASE SAVEPOINT change");
  return status;
}

}  // namespace

Status GroupCommit::SubmitChange(Database& db, int64_t order_key, const Change& change) {
  const size_t places = db.engine() == SqlEngine::kSqlite ? 1 : max_leaders_;
  Pending pending{order_key, &change, Status::Ok()};
  std::unique_lock<std::mutex> lock(mutex_);
  queue_.push_back(&pending);
  while (!pending.done) {
    if (pending.taken || leaders_ >= places) {
      pending.wake.wait(lock);
      continue;
    }
    ++leaders_;
    size_t taken = std::min(queue_.size(), max_group_);
    std::vector<Pending*> group(queue_.begin(),
                                queue_.begin() + static_cast<std::ptrdiff_t>(taken));
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
    for (Pending* member : group)
      member->taken = true;
    WakeNextLeader(places);
    lock.unlock();
    RunGroup(WriterFor(db), group);
    lock.lock();
    // A member returns, and its Pending goes, only after it takes the mutex back.
    for (Pending* member : group) {
      member->done = true;
      member->wake.notify_one();
    }
    --leaders_;
    WakeNextLeader(places);
  }
  return pending.status;
}

Database& GroupCommit::WriterFor(Database& db) {
  if (db.engine() != SqlEngine::kSqlite)
    return db;
  if (!sqlite_writer_) {
    Result<std::unique_ptr<Database>> opened = db.OpenSibling();
    if (!opened.ok())
      return db;  // the leader's own connection does the same work, only colder
    sqlite_writer_ = std::move(*opened);
  }
  return *sqlite_writer_;
}

void GroupCommit::WakeNextLeader(size_t places) {
  if (leaders_ < places && !queue_.empty())
    queue_.front()->wake.notify_one();
}

size_t GroupCommit::Waiting() {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

void GroupCommit::RunGroup(Database& db, std::vector<Pending*>& group) {
  std::stable_sort(group.begin(), group.end(),
                   [](const Pending* a, const Pending* b) { return a->order_key < b->order_key; });
  // Most groups hold no failing change, and run best without savepoints: on PostgreSQL
  // each savepoint costs two round trips, all made while the group holds its rows. A
  // group in which a change fails is rolled back whole and run again, each change in
  // a savepoint of its own, so that the failure is undone alone.
  if (RunTogether(db, group) == Outcome::kDone)
    return;
  RunEachInSavepoint(db, group);
}

bool GroupCommit::Locked(Database& db, const Transaction& tx, std::vector<Pending*>& group) {
  Status status = tx.ok() ? Status::Ok() : Status(tx.error());
  for (size_t i = 0; status.ok() && i < group.size(); ++i) {
    if (i == 0 || group[i]->order_key != group[i - 1]->order_key)
      status = lock_key_(db, group[i]->order_key);
  }
  if (status.ok())
    return true;
  for (Pending* member : group)
    member->status = status;
  return false;
}

GroupCommit::Outcome GroupCommit::RunTogether(Database& db, std::vector<Pending*>& group) {
  Transaction tx(db, WriteScope::kShared);
  if (!Locked(db, tx, group))
    return Outcome::kDone;
  for (Pending* member : group) {
    if (Status status = RunChange(db, *member->change); !status.ok())
      return Outcome::kChangeFailed;  // `tx` rolls back as it goes
  }
  Commit(tx, group);
  return Outcome::kDone;
}

void GroupCommit::RunEachInSavepoint(Database& db, std::vector<Pending*>& group) {
  Transaction tx(db, WriteScope::kShared);
  if (!Locked(db, tx, group))
    return;
  for (Pending* member : group)
    member->status = RunInSavepoint(db, *member->change);
  Commit(tx, group);
}

void GroupCommit::Commit(Transaction& tx, std::vector<Pending*>& group) {
  Status committed = tx.Commit();
  for (Pending* member : group) {
    if (member->status.ok())
      member->status = committed;
  }
}

}  // namespace server
