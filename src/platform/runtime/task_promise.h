// The coroutine promise behind Task. It records which TaskScope owns the frame and which
// awaiter the frame is suspended at, so a scope can destroy suspended frames and an awaiter
// created before the task was started is armed when it is.
//
//   Task Hide() { co_await Wait(3); text_->SetText(""); }  // TaskPromise is implicit
//
// Threads: UI thread only.
#pragma once

#include <coroutine>
#include <cstdint>

namespace platform {

class Task;
class TaskAwaiter;
class TaskScope;

class TaskPromise {
 public:
  // Frees a frame that belongs to a scope (or was cancelled) as soon as the body ends; a
  // frame that ends before it was started stays for its Task to free.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept;
    void await_resume() const noexcept {}
  };

  Task get_return_object();
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  [[noreturn]] void unhandled_exception() const noexcept;

 private:
  friend class TaskAwaiter;
  friend class TaskScope;

  TaskScope* scope_ = nullptr;
  std::uint64_t scope_key_ = 0;
  // Set while the frame is suspended at an awaiter; null while it runs.
  TaskAwaiter* awaiting_ = nullptr;
  // The owning scope was cancelled while this frame was running: the frame frees itself at
  // its next suspension instead of waiting.
  bool cancelled_ = false;
};

}  // namespace platform
