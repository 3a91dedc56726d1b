// Clock backed by the real time of this machine and its local time zone. Uptime counts
// from the construction of the clock, which the app does once at start.
//
//   SystemClock clock;
//   std::string saved = FormatIso8601(clock.LocalNow());
//
// Threads: any thread.
#pragma once

#include <chrono>

#include "platform/runtime/clock.h"

namespace platform {

class SystemClock : public Clock {
 public:
  SystemClock();

  LocalDateTime LocalNow() const override;
  double UptimeSeconds() const override;

 private:
  std::chrono::steady_clock::time_point started_;
};

}  // namespace platform
