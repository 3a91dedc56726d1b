// The main-thread dispatch queue: worker threads (the push-messaging client's completions)
// hand actions to the UI thread through it; the frame loop runs them each frame, first in
// first out. One dispatcher exists per process, created on first use and kept until exit.
//
//   MainThreadDispatcher::EnqueueToMainThread([this] { FinishFirebaseSetUp(); });
//   MainThreadDispatcher::Instance().Drain();  // the frame loop's step 2
//
// Threads: Instance, Exists, Enqueue and EnqueueToMainThread from any thread; Drain on the
// UI thread. The queue's lock is never held while an action runs.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // The dispatcher, created (and its creation logged) on the first call.
  static MainThreadDispatcher& Instance();
  static bool Exists();
  static void EnqueueToMainThread(Action action);

  void Enqueue(Action action);
  // Runs the actions queued before this call, in order. Actions they enqueue run at the
  // next Drain.
  void Drain();
  bool IsEmpty() const;

 private:
  MainThreadDispatcher() = default;
  ~MainThreadDispatcher() = default;

  mutable std::mutex lock_;
  std::vector<Action> queue_;
};

}  // namespace platform
