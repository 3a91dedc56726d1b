// Clock that moves only when told: tests, and the driver's virtual time, where every clock
// moves together with the frame time by `advance`.
//
//   ManualClock clock(*ParseIso8601("2024-05-01T09:00:00+05:30"));
//   clock.Advance(90);  // wall clock and uptime move 90 seconds
//
// Threads: one thread (the UI thread).
#pragma once

#include "platform/runtime/clock.h"

namespace platform {

class ManualClock : public Clock {
 public:
  explicit ManualClock(LocalDateTime start);

  LocalDateTime LocalNow() const override;
  double UptimeSeconds() const override;

  // Moves the wall clock and the uptime forward by `seconds` (>= 0).
  void Advance(double seconds);
  // Puts the wall clock at `now` (as a user changing the device clock); uptime is unchanged.
  void SetLocalNow(LocalDateTime now);

 private:
  LocalDateTime now_;
  Ticks uptime_{0};
};

}  // namespace platform
