#include "platform/runtime/task_promise.h"

#include <exception>

#include "platform/runtime/task.h"
#include "platform/runtime/task_scope.h"

namespace platform {

Task TaskPromise::get_return_object() {
  return Task(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

// Failures are values in this code base; an exception escaping a task is a bug.
void TaskPromise::unhandled_exception() const noexcept {
  std::terminate();
}

void TaskPromise::FinalAwaiter::await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept {
  TaskPromise& promise = handle.promise();
  if (promise.scope_) {
    promise.scope_->Forget(promise.scope_key_);
  } else if (!promise.cancelled_) {
    return;  // not started yet: the Task still owns the frame
  }
  handle.destroy();
}

}  // namespace platform
