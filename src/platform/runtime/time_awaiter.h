// Awaitables that wait on frame time: Wait(seconds) resumes in the first frame whose frame
// time reaches the start plus `seconds`; NextFrame() (and Wait(0)) in the next frame. The
// start is the frame time at which the task is suspended and started.
//
//   co_await Wait(1);      // one second of frame time
//   co_await NextFrame();
//
// Threads: UI thread only, inside a Task.
#pragma once

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/task_awaiter.h"

namespace platform {

class TimeAwaiter : public TaskAwaiter {
 public:
  explicit TimeAwaiter(double seconds) : seconds_(seconds) {}
  ~TimeAwaiter();

  void await_resume() const noexcept {}
  void Arm(FrameLoop& loop) override;

 private:
  double seconds_;
  FrameLoop* loop_ = nullptr;
  FrameLoop::TimerKey key_;
};

TimeAwaiter Wait(double seconds);
TimeAwaiter NextFrame();

}  // namespace platform
