// The app's view of time outside the frame loop: the local wall clock (for token ages,
// market times and countdowns) and the uptime since start (for cache ages). Frame time,
// which waits and delays count, belongs to FrameLoop.
//
//   LocalDateTime now = clock.LocalNow();
//   double age = clock.UptimeSeconds() - fetched_at;
//
// Threads: SystemClock may be read on any thread; ManualClock on one thread only.
#pragma once

#include "platform/runtime/date_time.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // The current point in time with the local UTC offset in force now.
  virtual LocalDateTime LocalNow() const = 0;
  // Seconds since the application started; never goes backwards.
  virtual double UptimeSeconds() const = 0;
};

}  // namespace platform
