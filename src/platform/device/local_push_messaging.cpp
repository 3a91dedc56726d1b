#include "platform/device/local_push_messaging.h"

#include <optional>
#include <utility>

#include "platform/device/private_value_file.h"
#include "platform/log/log.h"

namespace platform {

LocalPushMessaging::LocalPushMessaging(std::filesystem::path token_file, PushMode mode)
    : token_file_(std::move(token_file)), mode_(mode) {}

LocalPushMessaging::~LocalPushMessaging() {
  std::vector<std::jthread> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  // jthread joins as `workers` goes out of scope.
}

void LocalPushMessaging::CheckDependencies(std::function<void(PushCheck)> done) {
  const PushDependencyStatus status = mode_ == PushMode::kLocal
                                          ? PushDependencyStatus::kAvailable
                                          : PushDependencyStatus::kUnavailableDisabled;
  RunOnWorker([done = std::move(done), status] {
    done(PushCheck{.completed = true, .failure = {}, .status = status});
  });
}

PushApp LocalPushMessaging::DefaultApp() {
  return PushApp{kDefaultPushAppName};
}

void LocalPushMessaging::GetToken(std::function<void(PushToken)> done) {
  RunOnWorker([this, done = std::move(done)] {
    if (mode_ == PushMode::kOff) {
      done(PushToken{.ok = false, .token = {}, .error = "push messaging is off"});
      return;
    }
    std::string error;
    std::string token = LoadOrCreateToken(error);
    // A registration token is a secret from the moment it is read.
    Log::Instance().RegisterSecret(token);
    done(PushToken{.ok = !token.empty(), .token = std::move(token), .error = std::move(error)});
  });
}

void LocalPushMessaging::AddListener(PushListener* /*listener*/) {
  // The stand-in has no service behind it: no token refresh or message ever arrives.
}

void LocalPushMessaging::RemoveListener(PushListener* /*listener*/) {}

std::string LocalPushMessaging::LoadOrCreateToken(std::string& error) {
  std::lock_guard lock(mutex_);
  if (std::optional<std::string> token =
          LoadOrCreatePrivateValue(token_file_, [] { return RandomHex(32); })) {
    return *token;
  }
  error = "cannot keep the push token in " + token_file_.string();
  return {};
}

bool LocalPushMessaging::HasPendingCalls() const {
  return pending_calls_.load() != 0;
}

void LocalPushMessaging::RunOnWorker(std::function<void()> work) {
  // Counted from the call until its callback has returned, so there is no moment when the
  // call is neither pending here nor queued for the UI thread by its callback.
  ++pending_calls_;
  std::lock_guard lock(mutex_);
  workers_.emplace_back([this, work = std::move(work)] {
    work();
    --pending_calls_;
  });
}

}  // namespace platform
