#include "platform/runtime/task_scope.h"

#include <utility>

namespace platform {

TaskScope::TaskScope(FrameLoop& loop) : loop_(loop) {}

TaskScope::~TaskScope() {
  CancelAll();
}

void TaskScope::Start(Task task) {
  std::coroutine_handle<TaskPromise> handle = task.Release();
  if (!handle)
    return;
  if (handle.done()) {
    handle.destroy();  // it finished before its first suspension
    return;
  }
  TaskPromise& promise = handle.promise();
  promise.scope_ = this;
  promise.scope_key_ = next_key_++;
  frames_.emplace(promise.scope_key_, handle);
  if (promise.awaiting_)
    promise.awaiting_->Arm(loop_);
}

void TaskScope::After(double seconds, std::function<void()> fn) {
  loop_.AddDelayedCall(seconds, std::move(fn), this);
}

FrameCallbackHandle TaskScope::EveryFrame(std::function<void(double)> fn) {
  return loop_.AddFrameCallback(std::move(fn), this);
}

// Destroying a frame runs its locals' destructors, which may schedule more work on this
// scope; the loop ends only when nothing is left.
void TaskScope::CancelAll() {
  do {
    loop_.RemoveOwnedBy(this);
    std::map<std::uint64_t, std::coroutine_handle<TaskPromise>> frames = std::move(frames_);
    frames_.clear();
    for (auto& [key, handle] : frames) {
      TaskPromise& promise = handle.promise();
      promise.scope_ = nullptr;
      if (promise.awaiting_) {
        handle.destroy();
      } else {
        promise.cancelled_ = true;  // running now; it frees itself when it next stops
      }
    }
  } while (!frames_.empty());
  loop_.RemoveOwnedBy(this);
}

void TaskScope::Forget(std::uint64_t key) {
  frames_.erase(key);
}

}  // namespace platform
