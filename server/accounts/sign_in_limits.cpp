/*
 * Keeps one row per mobile number, holding a failure count and the time its window began, and
 * refuses sign-in once a live window holds kMaxSignInFailures. The check only reads, recording
 * inserts or updates the row, and clearing deletes it. Check and record both call a window live
 * while its start is later than now minus kSignInWindow, so they agree on the second it ends.
 */
#include "server/accounts/sign_in_limits.h"

namespace server {

Status CheckSignInAllowed(Database& db, std::string_view mobile, int64_t now_unix) {
  Result<std::optional<int64_t>> failures = db.QueryInt(
      "SELECT failures FROM sign_in_failures WHERE mobile = ? AND window_start > ?", mobile,
      now_unix - kSignInWindow.count());
  if (!failures.ok()) return failures.error();
  // No row, or one whose window has ended, counts as 0. With the 900-second window, a start of
  // 1000 still counts at 1899 but not at 1900, because the comparison is strict.
  if (failures->value_or(0) >= kMaxSignInFailures) return Error{kTooManySignInAttempts, ""};
  return Status::Ok();
}

Status RecordSignInFailure(Database& db, std::string_view mobile, int64_t now_unix) {
  // A failure after the window has passed starts a new window.
  Result<int> done = db.Run(
      "INSERT INTO sign_in_failures (mobile, failures, window_start) VALUES (?, 1, ?)"
      " ON CONFLICT(mobile) DO UPDATE SET"
      "  failures = CASE WHEN sign_in_failures.window_start > ?"
      "   THEN sign_in_failures.failures + 1 ELSE 1 END,"
      "  window_start = CASE WHEN sign_in_failures.window_start > ?"
      "   THEN sign_in_failures.window_start ELSE excluded.window_start END",
      mobile, now_unix, now_unix - kSignInWindow.count(), now_unix - kSignInWindow.count());
  // Both CASE expressions see the row as it was before the update. A live window keeps its start,
  // so failures at 1000 and 1500 share a window that ends at 1900 and later failures do not
  // prolong it.
  if (!done.ok()) return done.error();
  return Status::Ok();
}

Status ClearSignInFailures(Database& db, std::string_view mobile) {
  Result<int> done = db.Run("DELETE FROM sign_in_failures WHERE mobile = ?", mobile);
  if (!done.ok()) return done.error();
  return Status::Ok();
}

}  // namespace server
