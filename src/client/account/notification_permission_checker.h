// A screen component that checks once, when it starts, whether the system lets the app
// show notifications, and if not opens the app's settings page ("package:" and the
// package name) through the URL opener.
//
//   screen.Attach<NotificationPermissionChecker>(permission, opener);
#pragma once

#include "platform/ui/component.h"

namespace platform {
class NotificationPermission;
class UrlOpener;
}  // namespace platform

namespace client {

class NotificationPermissionChecker : public platform::ui::Component {
 public:
  // Null `permission`: the check ends without a message. Null `opener`: the settings
  // page cannot be opened (logged).
  NotificationPermissionChecker(platform::ui::Screen& screen,
                                const platform::NotificationPermission* permission,
                                platform::UrlOpener* opener);

  void Start() override;

 private:
  const platform::NotificationPermission* permission_;
  platform::UrlOpener* opener_;
};

}  // namespace client
