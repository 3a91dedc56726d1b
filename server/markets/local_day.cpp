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

std::string LocalDay(const ServerClock& clock) { return IsoDay(LocalDate(clock.LocalNow())); }

}  // namespace server::markets
