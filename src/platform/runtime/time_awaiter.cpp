/*
 * Ties a frame-loop wake to a suspended task.
 */
#include "platform/runtime/time_awaiter.h"

namespace platform {

TimeAwaiter::~TimeAwaiter() {
  // Still null if Arm never ran: no wake to remove.
  if (loop_)
    loop_->RemoveWake(key_);
}

void TimeAwaiter::Arm(FrameLoop& loop) {
  loop_ = &loop;
  key_ = loop.AddWake(seconds_, this);
}

TimeAwaiter Wait(double seconds) {
  return TimeAwaiter(seconds);
}

TimeAwaiter NextFrame() {
  return TimeAwaiter(0);
}

}  // namespace platform
