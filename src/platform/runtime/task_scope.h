// Owner-scoped lifetime: every task, delayed call and per-frame callback of a component
// belongs to its TaskScope and ends with it. Destroying the scope (or CancelAll) destroys
// every suspended task frame where it waits (its awaiters unregister their wait or cancel
// their request), drops pending delayed calls and stops per-frame callbacks, so nothing
// resumes into a destroyed owner. A component owns its scope as its last member, so the
// scope goes first.
//
//   scope_.After(2, [this] { gamestart(); });
//   scope_.Start(ValidateTokenCoroutine(token));
//
// Threads: UI thread only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/runtime/frame_callback_handle.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/task.h"

namespace platform {

class TaskScope {
 public:
  explicit TaskScope(FrameLoop& loop);
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope();

  // Takes ownership of a task that has run up to its first suspension (or to its end).
  void Start(Task task);
  // Runs `fn` in the first frame whose frame time reaches now + `seconds`.
  void After(double seconds, std::function<void()> fn);
  // Runs `fn(dt)` every frame, from the next frame on, until stopped or cancelled.
  FrameCallbackHandle EveryFrame(std::function<void(double)> fn);
  // Ends everything the scope owns. A task that is running right now (it called this)
  // finishes its current step and is destroyed at its next suspension.
  void CancelAll();

  FrameLoop& loop() { return loop_; }

 private:
  friend class TaskPromise;

  // Called by a frame of this scope that has finished.
  void Forget(std::uint64_t key);

  FrameLoop& loop_;
  std::uint64_t next_key_ = 1;
  std::map<std::uint64_t, std::coroutine_handle<TaskPromise>> frames_;
};

}  // namespace platform
