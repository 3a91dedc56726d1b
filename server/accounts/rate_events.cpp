/*
 * Keeps one row per event and answers limits by counting the rows inside a sliding window.
 * TakeSlot counts first and records only if there is room; callers that must record regardless use
 * the other two functions themselves.
 */
#include "server/accounts/rate_events.h"

namespace server {

Result<int64_t> CountRecentEvents(Database& db,
                                  std::string_view kind,
                                  std::string_view subject,
                                  std::chrono::seconds window,
                                  int64_t now_unix) {
  // The window's start is exclusive: with a window of 3600 seconds at time 10000, an event at 6400
  // no longer counts and one at 6401 does.
  Result<std::optional<int64_t>> count = db.QueryInt(
      "SELECT COUNT(*) FROM rate_events WHERE kind = ? AND subject = ? AND created_at > ?", kind,
      subject, now_unix - window.count());
  if (!count.ok())
    return count.error();
  return count->value_or(0);
}

Status RecordEvent(Database& db,
                   std::string_view kind,
                   std::string_view subject,
                   int64_t now_unix) {
  // Events past every window go as new ones come, so the table holds about a day.
  Result<int> pruned = db.Run("DELETE FROM rate_events WHERE created_at <= ?",
                              now_unix - kLongestRateWindow.count());
  if (!pruned.ok())
    return pruned.error();
  Result<int> inserted =
      db.Run("INSERT INTO rate_events (kind, subject, created_at) VALUES (?, ?, ?)", kind, subject,
             now_unix);
  if (!inserted.ok())
    return inserted.error();
  return Status::Ok();
}

Result<bool> TakeSlot(Database& db,
                      std::string_view kind,
                      std::string_view subject,
                      int64_t limit,
                      std::chrono::seconds window,
                      int64_t now_unix) {
  Result<int64_t> recent = CountRecentEvents(db, kind, subject, window, now_unix);
  if (!recent.ok())
    return recent.error();
  // A refusal records nothing, so repeated requests do not prolong it. With a limit of 20 the
  // twentieth event is taken at a count of 19, and a limit of 0 refuses every request.
  if (*recent >= limit)
    return false;
  if (Status s = RecordEvent(db, kind, subject, now_unix); !s.ok())
    return s.error();
  return true;
}

}  // namespace server
