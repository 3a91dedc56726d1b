/*
 * Passes ownership of a coroutine frame along.
 */
#include "platform/runtime/task.h"

#include <utility>

namespace platform {

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Task::~Task() {
  if (handle_)
    handle_.destroy();
}

// Leaves null behind, so the destructor won't free the frame.
std::coroutine_handle<TaskPromise> Task::Release() {
  return std::exchange(handle_, nullptr);
}

}  // namespace platform
