#include "platform/runtime/main_thread_dispatcher.h"

#include <atomic>
#include <utility>

#include "platform/log/log.h"

namespace platform {
namespace {

std::atomic<bool> g_exists{false};

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  // Never destroyed: worker threads may still enqueue while the process exits.
  static MainThreadDispatcher* const instance = [] {
    auto* dispatcher = new MainThreadDispatcher();
    g_exists.store(true, std::memory_order_release);
    LogInfo("MainThreadDispatcher created");
    return dispatcher;
  }();
  return *instance;
}

bool MainThreadDispatcher::Exists() {
  return g_exists.load(std::memory_order_acquire);
}

void MainThreadDispatcher::EnqueueToMainThread(Action action) {
  Instance().Enqueue(std::move(action));
}

void MainThreadDispatcher::Enqueue(Action action) {
  std::lock_guard<std::mutex> hold(lock_);
  queue_.push_back(std::move(action));
}

// The batch is taken under the lock and run outside it, so an action may enqueue (its
// action waits for the next frame) and a worker never waits for an action to finish.
void MainThreadDispatcher::Drain() {
  std::vector<Action> batch;
  {
    std::lock_guard<std::mutex> hold(lock_);
    batch.swap(queue_);
  }
  for (Action& action : batch)
    action();
}

bool MainThreadDispatcher::IsEmpty() const {
  std::lock_guard<std::mutex> hold(lock_);
  return queue_.empty();
}

}  // namespace platform
