/*
 * Takes the writer lock before beginning the transaction; the destructor's rollback runs before
 * the lock member is released.
 */
#include "server/core/transaction.h"

namespace server {

Transaction::Transaction(Database& db, WriteScope scope) : db_(db), lock_(db.writer_lock()) {
  begun_ = db_.BeginWrite(scope);
  open_ = begun_.ok();
}

Transaction::~Transaction() {
  if (open_) (void)db_.ExecuteScript("ROLLBACK");
}

Status Transaction::Commit() {
  if (!open_) return Error{kStorageBusy, "commit without transaction"};
  Status status = db_.ExecuteScript("COMMIT");
  if (!status.ok()) return status;  // the destructor rolls back
  // Cleared only once COMMIT has succeeded, which keeps the destructor from rolling back.
  open_ = false;
  return Status::Ok();
}

}  // namespace server
