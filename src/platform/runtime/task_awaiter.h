// Base of the awaitables a Task may co_await. Suspending records the awaiter in the task's
// promise and arms it on the owning scope's frame loop (or, for a task not yet started,
// when TaskScope::Start runs). A derived awaiter unregisters what it armed in its own
// destructor, which runs when the frame resumes or is destroyed.
//
//   HttpResult result = co_await Send(request);  // a SendAwaiter
//   co_await Wait(1);                            // a TimeAwaiter
//
// Threads: UI thread only.
#pragma once

#include <coroutine>

namespace platform {

class FrameLoop;
class TaskPromise;

class TaskAwaiter {
 public:
  TaskAwaiter(const TaskAwaiter&) = delete;
  TaskAwaiter& operator=(const TaskAwaiter&) = delete;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<TaskPromise> handle);

  // Starts what the task waits for on `loop`.
  virtual void Arm(FrameLoop& loop) = 0;
  // Continues the suspended task; the awaiter is destroyed before this returns.
  void ResumeTask();

 protected:
  TaskAwaiter() = default;
  ~TaskAwaiter() = default;

 private:
  std::coroutine_handle<TaskPromise> handle_;
};

}  // namespace platform
