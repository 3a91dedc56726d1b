// Handle to a per-frame callback registered with TaskScope::EveryFrame; Stop() ends it.
// A plain value: copying is fine, and stopping a callback whose scope is gone (or that was
// stopped already) does nothing.
//
//   FrameCallbackHandle spin = scope_.EveryFrame([this](double dt) { Rotate(dt); });
//   spin.Stop();
//
// Threads: UI thread only; the frame loop must still exist when Stop() is called.
#pragma once

#include <cstdint>

namespace platform {

class FrameLoop;

class FrameCallbackHandle {
 public:
  FrameCallbackHandle() = default;
  FrameCallbackHandle(FrameLoop* loop, std::uint64_t id);

  void Stop();

 private:
  FrameLoop* loop_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace platform
