/*
 * Keeps a settable wall clock beside an uptime count that only Advance moves, so setting the local
 * time leaves measured durations alone.
 */
#include "platform/runtime/manual_clock.h"

namespace platform {

ManualClock::ManualClock(LocalDateTime start) : now_(start) {}

LocalDateTime ManualClock::LocalNow() const {
  return now_;
}

double ManualClock::UptimeSeconds() const {
  return std::chrono::duration<double>(uptime_).count();
}

void ManualClock::Advance(double seconds) {
  now_ = AddSeconds(now_, seconds);
  uptime_ += SecondsToTicks(seconds);
}

void ManualClock::SetLocalNow(LocalDateTime now) {
  now_ = now;
}

}  // namespace platform
