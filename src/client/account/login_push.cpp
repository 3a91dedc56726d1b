// The push-messaging set-up of Login: the dependency check when the screen opens, the
// subscription to token and message events once it passes, and the two event handlers.
#include <memory>

#include "client/account/login.h"
#include "platform/log/log.h"
#include "platform/runtime/main_thread_dispatcher.h"

namespace client {

namespace {

// The message's data pairs in the order it carries them: {"key": "value", ...}.
std::string PushMessageText(const platform::PushMessage& message) {
  std::string text = "{";
  for (const auto& [key, value] : message.data) {
    if (text.size() > 1)
      text += ", ";
    text += "\"" + key + "\": \"" + value + "\"";
  }
  return text + "}";
}

}  // namespace

void Login::StartFirebaseSetUp() {
  platform::LogInfo("Starting Firebase initialization...");
  platform::MainThreadDispatcher::Instance();
  if (push_ == nullptr) {
    platform::LogError("Dependency check failed: push messaging is not configured");
    return;
  }
  // The check completes on a worker thread: it only logs there, and hands the set-up to
  // the UI thread with a weak handle to this controller.
  const platform::WeakHandle<Login> weak = weak_factory_.GetWeakHandle();
  push_->CheckDependencies([weak](platform::PushCheck check) {
    if (!check.completed) {
      platform::LogError("Dependency check failed: " + check.failure);
      return;
    }
    if (check.status != platform::PushDependencyStatus::kAvailable) {
      platform::LogError(std::string("Firebase dependencies not available: ") +
                         platform::PushStatusName(check.status));
      return;
    }
    platform::MainThreadDispatcher::EnqueueToMainThread([weak] {
      Login* login = weak.Get();
      if (login != nullptr && !login->stopped())
        login->InitializeFirebase();
    });
  });
}

void Login::InitializeFirebase() {
  platform::LogInfo("Initializing Firebase...");
  const platform::PushApp app = push_->DefaultApp();
  platform::LogInfo("Push app: " + app.name);
  push_->AddListener(this);
  subscribed_ = true;
  platform::LogInfo("Firebase initialized successfully!");
  firebaseInitialized_ = true;
}

void Login::OnTokenReceived(const std::string& token) {
  platform::Log::Instance().RegisterSecret(token);
  platform::LogInfo("Received Registration Token");
}

void Login::OnMessageReceived(const platform::PushMessage& message) {
  platform::LogInfo("Received Firebase message: " + PushMessageText(message));
}

}  // namespace client
