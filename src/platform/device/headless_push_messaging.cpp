#include "platform/device/headless_push_messaging.h"

#include <algorithm>
#include <utility>

namespace platform {

const char* PushStatusName(PushDependencyStatus status) {
  switch (status) {
    case PushDependencyStatus::kAvailable:
      return "Available";
    case PushDependencyStatus::kUnavailableDisabled:
      return "UnavailableDisabled";
    case PushDependencyStatus::kUnavailableMissing:
      return "UnavailableMissing";
    case PushDependencyStatus::kUnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

HeadlessPushMessaging::HeadlessPushMessaging(PushDependencyStatus status, std::string token)
    : status_(status), token_(std::move(token)) {}

void HeadlessPushMessaging::CheckDependencies(std::function<void(PushCheck)> done) {
  done(PushCheck{.completed = true, .failure = {}, .status = status_});
}

void HeadlessPushMessaging::GetToken(std::function<void(PushToken)> done) {
  if (status_ != PushDependencyStatus::kAvailable || token_.empty()) {
    done(PushToken{.ok = false, .token = {}, .error = "push messaging is unavailable"});
    return;
  }
  done(PushToken{.ok = true, .token = token_, .error = {}});
}

void HeadlessPushMessaging::AddListener(PushListener* listener) {
  listeners_.push_back(listener);
}

void HeadlessPushMessaging::RemoveListener(PushListener* listener) {
  std::erase(listeners_, listener);
}

void HeadlessPushMessaging::RaiseToken(const std::string& token) {
  for (PushListener* listener : std::vector(listeners_)) listener->OnTokenReceived(token);
}

void HeadlessPushMessaging::RaiseMessage(const PushMessage& message) {
  for (PushListener* listener : std::vector(listeners_)) listener->OnMessageReceived(message);
}

}  // namespace platform
