// Scripted push-messaging client for tests and the driver: answers with the configured
// dependency status and token, can fail either request, and can hold its completions
// until the test releases them on a worker thread, as the real client would deliver them.
//
//   HeadlessPushMessaging push(PushDependencyStatus::kAvailable, "push-token");
//   push.HoldCompletions();  ...  push.RunHeldOnWorker();
//
// Threads: any thread. Listener calls are made under the object's lock, so a listener
// must not subscribe or unsubscribe from inside one.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/device/push_messaging.h"

namespace platform {

class HeadlessPushMessaging : public PushMessaging {
 public:
  HeadlessPushMessaging(PushDependencyStatus status, std::string token);

  void CheckDependencies(std::function<void(PushCheck)> done) override;
  PushApp DefaultApp() override;
  void GetToken(std::function<void(PushToken)> done) override;
  void AddListener(PushListener* listener) override;
  void RemoveListener(PushListener* listener) override;
  // True while completions are held.
  bool HasPendingCalls() const override;

  // From now on the dependency check completes as failed with `failure`.
  void FailDependencyCheck(std::string failure);
  // From now on token requests fail with `error`.
  void FailTokenRequests(std::string error);
  // From now on completions wait until RunHeldOnWorker() instead of running at once on
  // the calling thread.
  void HoldCompletions();
  // Runs the held completions in the order they were requested on one worker thread,
  // and returns when it has finished.
  void RunHeldOnWorker();
  std::size_t held_count() const;
  int token_requests() const;

  void RaiseToken(const std::string& token);
  void RaiseMessage(const PushMessage& message);

 private:
  void Complete(std::function<void()> completion);

  mutable std::mutex mutex_;
  PushDependencyStatus status_;
  std::string token_;
  std::string check_failure_;
  std::string token_error_;
  bool hold_ = false;
  int token_requests_ = 0;
  std::vector<std::function<void()>> held_;
  std::vector<PushListener*> listeners_;
};

}  // namespace platform
