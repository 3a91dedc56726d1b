#include "server/core/group_commit.h"

#include <algorithm>
#include <exception>

#include "server/core/transaction.h"

namespace server {
namespace {

Status RunInSavepoint(Database& db, const GroupCommit::Change& change) {
  if (Status s = db.ExecuteScript("SAVEPOINT change"); !s.ok())
    return s;
  Status status;
  try {
    status = change(db);
  } catch (const std::exception& e) {
    status = Error{kStorageBusy, std::string("change threw: ") + e.what()};
  }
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
    RunGroup(db, group);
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
  Transaction tx(db, WriteScope::kShared);
  if (!tx.ok()) {
    for (Pending* member : group)
      member->status = tx.error();
    return;
  }
  for (size_t i = 0; i < group.size(); ++i) {
    if (i > 0 && group[i]->order_key == group[i - 1]->order_key)
      continue;
    if (Status locked = lock_key_(db, group[i]->order_key); !locked.ok()) {
      for (Pending* member : group)
        member->status = locked;
      return;
    }
  }
  for (Pending* member : group)
    member->status = RunInSavepoint(db, *member->change);
  Status committed = tx.Commit();
  if (committed.ok())
    return;
  for (Pending* member : group) {
    if (member->status.ok())
      member->status = committed;
  }
}

}  // namespace server
