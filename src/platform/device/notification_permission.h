// Whether the system lets the app show notifications, and the address of the app's own
// settings page where the user can allow them.
//
//   if (!permission.AreNotificationsEnabled()) opener.Open(permission.SettingsAddress());
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <utility>

namespace platform {

class NotificationPermission {
 public:
  virtual ~NotificationPermission() = default;
  virtual bool AreNotificationsEnabled() const = 0;
  // "package:" followed by the app's package name.
  virtual std::string SettingsAddress() const = 0;
};

// A fixed answer: headless runs choose it, the desktop always allows notifications.
class FixedNotificationPermission : public NotificationPermission {
 public:
  FixedNotificationPermission(bool enabled, std::string package_name)
      : enabled_(enabled), package_name_(std::move(package_name)) {}
  bool AreNotificationsEnabled() const override { return enabled_; }
  std::string SettingsAddress() const override { return "package:" + package_name_; }

 private:
  bool enabled_;
  std::string package_name_;
};

}  // namespace platform
