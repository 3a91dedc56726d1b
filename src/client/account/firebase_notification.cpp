/*
 * Subscribes to push events when the screen starts and logs their arrival, unsubscribing on
 * destruction.
 */
#include "client/account/firebase_notification.h"

#include "platform/log/log.h"

namespace client {

FirebaseNotification::FirebaseNotification(platform::ui::Screen& screen,
                                           platform::PushMessaging* push)
    : Component(screen), push_(push) {}

FirebaseNotification::~FirebaseNotification() {
  Unsubscribe();
}

void FirebaseNotification::Start() {
  if (push_ == nullptr)
    return;
  push_->AddListener(this);
  subscribed_ = true;
}

void FirebaseNotification::OnDestroy() {
  Unsubscribe();
}

// Runs from both OnDestroy and the destructor; the flag makes the second call do nothing, and it
// stays false when `push_` is null.
void FirebaseNotification::Unsubscribe() {
  if (subscribed_)
    push_->RemoveListener(this);
  subscribed_ = false;
}

void FirebaseNotification::OnTokenReceived(const std::string& token) {
  // Registered with the log before anything is written about the token.
  platform::Log::Instance().RegisterSecret(token);
  platform::LogInfo("Received Registration Token");
}

void FirebaseNotification::OnMessageReceived(const platform::PushMessage& /*message*/) {
  platform::LogInfo("Received a new message from FCM!");
}

}  // namespace client
