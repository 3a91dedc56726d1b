// A frame loop on a scripted HTTP client, and a lifetime probe for coroutine frames.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "platform/runtime/frame_loop.h"
#include "tests/support/scripted_http_client.h"

namespace platform {

class LoopTest : public ::testing::Test {
 protected:
  // Ticks `count` frames of `dt` seconds.
  void TickFrames(int count, double dt) {
    for (int i = 0; i < count; ++i)
      loop_.Tick(dt);
  }

  test_support::ScriptedHttpClient http_;
  FrameLoop loop_{http_};
};

// Lives in a coroutine frame (as a local, or as a parameter, which lasts as long as the
// frame itself); its destructor reports that the frame was destroyed.
class LifetimeProbe {
 public:
  explicit LifetimeProbe(bool* destroyed) : destroyed_(destroyed) {}
  LifetimeProbe(LifetimeProbe&& other) noexcept
      : destroyed_(std::exchange(other.destroyed_, nullptr)) {}
  ~LifetimeProbe() {
    if (destroyed_)
      *destroyed_ = true;
  }

 private:
  bool* destroyed_;
};

}  // namespace platform
