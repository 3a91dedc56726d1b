// The push-messaging client: a dependency check before set-up, the default app instance,
// token and message events, and a request for the current registration token. Results
// arrive on worker threads in the real client, so callers hand them to the UI thread
// through the main-thread dispatcher.
//
//   push.CheckDependencies([](PushCheck check) { MainThreadDispatcher::EnqueueToMainThread(...);
//   }); push.GetToken([](PushToken token) { MainThreadDispatcher::EnqueueToMainThread(...); });
//
// Threads: members may be called on any thread; callbacks and listener calls may run on
// any thread. Once RemoveListener returns, the listener is never called again.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class PushDependencyStatus {
  kAvailable,
  kUnavailableDisabled,
  kUnavailableInvalid,
  kUnavailableMissing,
  kUnavailablePermission,
  kUnavailableUpdateRequired,
  kUnavailableUpdating,
  kUnavailableOther,
};

// The status as the set-up logs it, e.g. "UnavailableDisabled".
const char* PushStatusName(PushDependencyStatus status);

struct PushCheck {
  bool completed = false;  // false: the check failed or was cancelled, see `failure`
  std::string failure;
  PushDependencyStatus status = PushDependencyStatus::kUnavailableOther;
};

struct PushToken {
  bool ok = false;
  std::string token;  // a secret: never logged
  std::string error;
};

struct PushMessage {
  std::vector<std::pair<std::string, std::string>> data;
};

// The client's app object; the set-up takes the default one before subscribing.
struct PushApp {
  std::string name;
};

inline constexpr char kDefaultPushAppName[] = "[DEFAULT]";

class PushListener {
 public:
  virtual ~PushListener() = default;
  virtual void OnTokenReceived(const std::string& token) = 0;
  virtual void OnMessageReceived(const PushMessage& message) = 0;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  virtual void CheckDependencies(std::function<void(PushCheck)> done) = 0;
  virtual PushApp DefaultApp() = 0;
  virtual void GetToken(std::function<void(PushToken)> done) = 0;
  // Whether a dependency check or token request has not called back yet. Once it is false,
  // whatever the callbacks enqueued is already in the dispatcher's queue.
  virtual bool HasPendingCalls() const = 0;
  // A listener stays subscribed until removed; remove it before destroying it.
  virtual void AddListener(PushListener* listener) = 0;
  virtual void RemoveListener(PushListener* listener) = 0;
};

}  // namespace platform
