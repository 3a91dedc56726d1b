/*
 * Converts between the server's clock, calendar dates and the text that keys a day. LocalDay
 * chains LocalDate and IsoDay, and ParseIsoDay formats its own reading with IsoDay to check it.
 */
#include "server/markets/local_day.h"

#include <cstdio>

namespace server::markets {

std::chrono::year_month_day LocalDate(const LocalDateTime& local) {
  return std::chrono::year_month_day{std::chrono::year(local.year),
                                     std::chrono::month(static_cast<unsigned>(local.month)),
                                     std::chrono::day(static_cast<unsigned>(local.day))};
}

std::string IsoDay(std::chrono::year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

std::string LocalDay(const ServerClock& clock) {
  return IsoDay(LocalDate(clock.LocalNow()));
}

std::optional<std::chrono::year_month_day> ParseIsoDay(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) {
    return std::nullopt;
  }
  std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  // "2026-02-30" scans as three numbers but is no date; " 2026-1-05" also has ten characters and
  // scans, but formats back as "2026-01-05" and so is refused.
  if (!day.ok() || IsoDay(day) != text)
    return std::nullopt;
  return day;
}

}  // namespace server::markets
