// A market's result chart: one row per Monday-to-Sunday week, one cell per day holding
// "open-jodi-close" (123-68-459), from the week of its first result to the current one.
//
//   Result<std::vector<CalendarWeek>> weeks = BuildResultCalendar(db, 3, today);
//
// Threads: the thread that owns the connection.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server::markets {

// The chart never reaches further back than this many weeks.
inline constexpr int kMaxCalendarWeeks = 52;

struct CalendarWeek {
  std::string time;                 // "dd-mm-yyyy-dd-mm-yyyy", first and last day of the week
  std::array<std::string, 7> days;  // Monday first
};

// Cells: the full result, "123-6" with only the open half, "***" for a past day without
// a result and empty text for days after `today`. Oldest week first.
Result<std::vector<CalendarWeek>> BuildResultCalendar(Database& db,
                                                      int market_id,
                                                      std::chrono::year_month_day today);

}  // namespace server::markets
