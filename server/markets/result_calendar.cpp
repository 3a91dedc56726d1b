/*
 * Builds a market's weekly result chart from its stored daily results. It finds the earliest
 * result inside the 52-week window, loads the results from that week's Monday to today in one
 * query, then walks week by week and looks each day up by its ISO text. Weeks without results
 * after the first one still get a row.
 */
#include "server/markets/result_calendar.h"

#include <cstdio>

#include "server/markets/local_day.h"
#include "server/markets/market_store.h"

namespace server::markets {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::string DottedDay(year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(day.day()),
                static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
  return text;
}

// c_encoding counts Sunday as 0, so adding 6 modulo 7 gives Monday 0 and Sunday 6 days to step
// back.
sys_days MondayOf(sys_days day) {
  const unsigned from_monday = (std::chrono::weekday(day).c_encoding() + 6) % 7;
  return day - days(from_monday);
}

// A row holding only the close half counts as no result here.
std::string CellText(const DayResult& result) {
  if (!result.open_panna)
    return "***";
  return ResultText(result);
}

}  // namespace

Result<std::vector<CalendarWeek>> BuildResultCalendar(Database& db,
                                                      int market_id,
                                                      year_month_day today) {
  const sys_days last_monday = MondayOf(sys_days(today));
  // The current week is one of the 52, so the window starts 51 weeks before its Monday.
  const sys_days earliest_monday = last_monday - days(7 * (kMaxCalendarWeeks - 1));

  // Days are stored as yyyy-mm-dd, so comparing them as text also orders them by date.
  Result<Statement> first =
      db.Query("SELECT min(day) FROM market_results WHERE market_id = ? AND day >= ?", market_id,
               IsoDay(year_month_day(earliest_monday)));
  if (!first.ok())
    return first.error();
  Result<bool> row = first->Step();
  if (!row.ok())
    return row.error();
  // min() yields a row even when nothing matches, with NULL in it, so the null test is what
  // detects a market without results.
  if (!*row || first->IsNull(0))
    return std::vector<CalendarWeek>();
  std::optional<year_month_day> first_day = ParseIsoDay(first->Text(0));
  if (!first_day)
    return Error{"Calendar unavailable", "bad day text in market_results"};

  const sys_days first_monday = MondayOf(sys_days(*first_day));
  Result<std::map<std::string, DayResult>> results =
      ResultsBetween(db, market_id, IsoDay(year_month_day(first_monday)), IsoDay(today));
  if (!results.ok())
    return results.error();

  std::vector<CalendarWeek> weeks;
  for (sys_days monday = first_monday; monday <= last_monday; monday += days(7)) {
    CalendarWeek week;
    week.time =
        DottedDay(year_month_day(monday)) + "-" + DottedDay(year_month_day(monday + days(6)));
    for (int i = 0; i < 7; ++i) {
      const sys_days day = monday + days(i);
      // Later days of the current week keep the array's empty string.
      if (day > sys_days(today))
        continue;
      auto found = results->find(IsoDay(year_month_day(day)));
      week.days[i] = found == results->end() ? "***" : CellText(found->second);
    }
    weeks.push_back(std::move(week));
  }
  return weeks;
}

}  // namespace server::markets
