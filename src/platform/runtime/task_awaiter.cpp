#include "platform/runtime/task_awaiter.h"

#include "platform/runtime/task_promise.h"
#include "platform/runtime/task_scope.h"

namespace platform {

void TaskAwaiter::await_suspend(std::coroutine_handle<TaskPromise> handle) {
  TaskPromise& promise = handle.promise();
  if (promise.cancelled_) {
    // The scope let go of this frame while it ran; nothing may resume it now.
    handle.destroy();
    return;
  }
  handle_ = handle;
  promise.awaiting_ = this;
  if (promise.scope_)
    Arm(promise.scope_->loop());
}

void TaskAwaiter::ResumeTask() {
  handle_.promise().awaiting_ = nullptr;
  handle_.resume();
}

}  // namespace platform
