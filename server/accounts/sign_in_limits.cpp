#include "server/accounts/sign_in_limits.h"

#include "server/core/transaction.h"

namespace server {

Status ClaimPasswordCheck(Database& db, std::string_view mobile, int64_t now_unix) {
  const int64_t window_open_after = now_unix - kSignInWindow.count();
  Transaction tx(db);
  if (!tx.ok()) return tx.error();
  // One statement counts the attempt unless the window is used up; an attempt after the
  // window has passed starts a new one. No row changed means the number is locked. The
  // stored row's columns are named with the table, since `excluded` has the same ones.
  Result<int> counted = db.Run(
      "INSERT INTO sign_in_failures AS f (mobile, failures, window_start) VALUES (?, 1, ?)"
      " ON CONFLICT(mobile) DO UPDATE SET"
      "  failures = CASE WHEN f.window_start > ? THEN f.failures + 1 ELSE 1 END,"
      "  window_start = CASE WHEN f.window_start > ? THEN f.window_start"
      "   ELSE excluded.window_start END"
      " WHERE f.window_start <= ? OR f.failures < ?",
      mobile, now_unix, window_open_after, window_open_after, window_open_after,
      kMaxSignInFailures);
  if (!counted.ok()) return counted.error();
  if (*counted == 0) return Error{kTooManySignInAttempts, ""};
  return tx.Commit();
}

Status ClearSignInFailures(Database& db, std::string_view mobile) {
  Result<int> done = db.Run("DELETE FROM sign_in_failures WHERE mobile = ?", mobile);
  if (!done.ok()) return done.error();
  return Status::Ok();
}

}  // namespace server
