// Counts of recent events per subject (guest accounts per client address, codes sent,
// wrong recovery codes per number), for limits that hold across processes and bursts:
// the count and the new event share the caller's write transaction, so two concurrent
// requests cannot both take the last slot.
//
//   Transaction tx(db);
//   Result<bool> took = TakeSlot(db, kGuestEvent, ctx.client_address, 20, std::chrono::hours(1),
//   now);
//
// Threads: the thread that owns the connection, inside a Transaction.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

// Events are kept this long; no window may be longer.
inline constexpr std::chrono::seconds kLongestRateWindow = std::chrono::hours(24);

// Events of `kind` for `subject` within `window` before `now_unix`.
Result<int64_t> CountRecentEvents(Database& db,
                                  std::string_view kind,
                                  std::string_view subject,
                                  std::chrono::seconds window,
                                  int64_t now_unix);
Status RecordEvent(Database& db, std::string_view kind, std::string_view subject, int64_t now_unix);

// Records an event unless `limit` of them already fall within `window`; false when full.
Result<bool> TakeSlot(Database& db,
                      std::string_view kind,
                      std::string_view subject,
                      int64_t limit,
                      std::chrono::seconds window,
                      int64_t now_unix);

}  // namespace server
