/*
 * Asks the permission object once for the current state and, when notifications are off, passes
 * the settings address from that same object to the opener.
 */
#include "client/account/notification_permission_checker.h"

#include "platform/device/notification_permission.h"
#include "platform/device/url_opener.h"
#include "platform/log/log.h"

namespace client {

NotificationPermissionChecker::NotificationPermissionChecker(
    platform::ui::Screen& screen,
    const platform::NotificationPermission* permission,
    platform::UrlOpener* opener)
    : Component(screen), permission_(permission), opener_(opener) {}

void NotificationPermissionChecker::Start() {
  if (permission_ == nullptr)
    return;
  if (permission_->AreNotificationsEnabled()) {
    platform::LogInfo("Notifications are already enabled.");
    return;
  }
  platform::LogInfo("Notifications are disabled. Showing popup to enable.");
  // The null test comes first, so a missing opener and a failed Open end in the same warning.
  if (opener_ == nullptr || !opener_->Open(permission_->SettingsAddress())) {
    platform::LogWarning("The app's settings page could not be opened.");
  }
}

}  // namespace client
