// The UI thread's frame loop. Each Tick(dt) first adds dt to the frame time (the time that
// waits and delayed calls count), then runs, in this order:
//   1. network completions: HttpClient::DeliverCompletions() of the loop's client;
//   2. the MainThreadDispatcher queue, first in first out;
//   3. delayed calls that are due, earliest due first (ties in scheduling order);
//   4. tasks whose wait ended: Wait() that is due and NextFrame(), in the same order;
//   5. per-frame callbacks, given dt, in registration order;
//   6. end-of-frame actions (PostEndOfFrame), in posting order.
// Work scheduled during a frame that steps 3 to 5 would run "now" runs in the next frame,
// never twice in one; an action posted for the end of the frame runs at the end of the
// current one (or the next, when posted by an end-of-frame action).
//
//   FrameLoop loop(http);
//   loop.Tick(1.0 / 60);
//
// Threads: UI thread only. Loop users (TaskScope, the task awaiters) register through the
// "Registration" members; the loop must outlive every scope and task that uses it.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/runtime/frame_callback_handle.h"

namespace platform {

class TaskAwaiter;

class FrameLoop {
 public:
  // Order of timers: due frame time, then scheduling order.
  struct TimerKey {
    std::int64_t due_ns = 0;
    std::uint64_t seq = 0;
    auto operator<=>(const TimerKey&) const = default;
  };

  explicit FrameLoop(HttpClient& http);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Runs one frame; `dt` in seconds, >= 0. Not re-entrant.
  void Tick(double dt);

  // No request pending in the http client, nothing in the dispatcher queue and nothing
  // posted for the end of the frame (the driver's "settle" condition).
  bool IsIdle() const;

  // Sum of every dt so far, in seconds.
  double FrameTime() const;

  void PostEndOfFrame(std::function<void()> action);

  HttpClient& http() { return http_; }

  // Registration. `owner` tags work that RemoveOwnedBy drops; removing a key or id that has
  // already run is a no-op (keys and ids are never reused).
  void AddDelayedCall(double seconds, std::function<void()> fn, const void* owner);
  FrameCallbackHandle AddFrameCallback(std::function<void(double)> fn, const void* owner);
  void StopFrameCallback(std::uint64_t id);
  TimerKey AddWake(double seconds, TaskAwaiter* awaiter);
  void RemoveWake(const TimerKey& key);
  void RemoveOwnedBy(const void* owner);

 private:
  struct DelayedCall {
    std::function<void()> fn;
    const void* owner = nullptr;
  };
  struct FrameCallback {
    // Shared so a callback that stops itself is not destroyed while it runs.
    std::shared_ptr<std::function<void(double)>> fn;
    const void* owner = nullptr;
  };

  TimerKey KeyAfter(double seconds);
  // Whether `key` was due and scheduled before the current frame began.
  bool Ready(const TimerKey& key) const;
  void RunDelayedCalls();
  void ResumeWokenTasks();
  void RunFrameCallbacks(double dt);
  void RunEndOfFrame();

  HttpClient& http_;
  std::int64_t frame_time_ns_ = 0;
  std::uint64_t next_seq_ = 1;
  // Sequence numbers from here on were handed out during the current frame.
  std::uint64_t frame_seq_limit_ = 0;
  bool ticking_ = false;

  std::map<TimerKey, DelayedCall> delayed_;
  std::map<TimerKey, TaskAwaiter*> wakes_;
  std::map<std::uint64_t, FrameCallback> frame_callbacks_;
  std::vector<std::function<void()>> end_of_frame_;
};

}  // namespace platform
