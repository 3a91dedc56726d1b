// Scripted push-messaging client for tests and the driver: answers at once, on the
// calling thread, with the configured status and token, and lets a test raise events.
//
//   HeadlessPushMessaging push(PushDependencyStatus::kAvailable, "push-token");
//   push.RaiseMessage({{{"title", "Hi"}}});
//
// Threads: one thread at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/device/push_messaging.h"

namespace platform {

class HeadlessPushMessaging : public PushMessaging {
 public:
  HeadlessPushMessaging(PushDependencyStatus status, std::string token);

  void CheckDependencies(std::function<void(PushCheck)> done) override;
  void GetToken(std::function<void(PushToken)> done) override;
  void AddListener(PushListener* listener) override;
  void RemoveListener(PushListener* listener) override;

  void RaiseToken(const std::string& token);
  void RaiseMessage(const PushMessage& message);

 private:
  PushDependencyStatus status_;
  std::string token_;
  std::vector<PushListener*> listeners_;
};

}  // namespace platform
