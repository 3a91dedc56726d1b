// Task: the return type of the app's cooperative tasks (C++20 coroutines). Calling a task
// function runs its body at once, up to its first co_await; the Task is then handed to a
// TaskScope, which owns the suspended frame from there on. Awaitables: Wait(seconds),
// NextFrame() and Send(request).
//
//   Task Login::Hidetext() { co_await Wait(3); message_text_->SetText(""); }
//   scope_.Start(Hidetext());
//
// A frame that finishes is freed at once; one whose scope is cancelled or destroyed is
// destroyed where it waits and never resumes. A Task that is never started frees its frame.
//
// Threads: UI thread only.
#pragma once

#include <coroutine>

#include "platform/runtime/send_awaiter.h"
#include "platform/runtime/task_promise.h"
#include "platform/runtime/time_awaiter.h"

namespace platform {

class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise;

  Task(Task&& other) noexcept;
  Task& operator=(Task&&) = delete;
  ~Task();

 private:
  friend class TaskPromise;
  friend class TaskScope;

  explicit Task(std::coroutine_handle<TaskPromise> handle) : handle_(handle) {}
  std::coroutine_handle<TaskPromise> Release();

  std::coroutine_handle<TaskPromise> handle_;
};

}  // namespace platform
