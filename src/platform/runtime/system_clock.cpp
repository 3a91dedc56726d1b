/*
 * Reads local time from the system clock but uptime from the steady clock, so changes to the wall
 * clock leave uptime alone.
 */
#include "platform/runtime/system_clock.h"

#include <ctime>

namespace platform {

SystemClock::SystemClock() : started_(std::chrono::steady_clock::now()) {}

LocalDateTime SystemClock::LocalNow() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is seconds east of UTC, so UTC+5:30 gives 19800.
  return LocalDateTime{std::chrono::floor<Ticks>(now), std::chrono::seconds(local.tm_gmtoff)};
}

double SystemClock::UptimeSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

}  // namespace platform
