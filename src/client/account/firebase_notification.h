// A screen component that listens to the push client's token and message events without
// the dependency check, and logs them (never the token itself).
//
//   screen.Attach<FirebaseNotification>(context.state.push_messaging);
#pragma once

#include <string>

#include "platform/device/push_messaging.h"
#include "platform/ui/component.h"

namespace client {

class FirebaseNotification : public platform::ui::Component, public platform::PushListener {
 public:
  // `push` may be null: there is nothing to listen to then.
  FirebaseNotification(platform::ui::Screen& screen, platform::PushMessaging* push);
  ~FirebaseNotification() override;

  void Start() override;
  void OnDestroy() override;

  void OnTokenReceived(const std::string& token) override;
  void OnMessageReceived(const platform::PushMessage& message) override;

 private:
  void Unsubscribe();

  platform::PushMessaging* push_;
  bool subscribed_ = false;
};

}  // namespace client
