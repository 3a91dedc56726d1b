// Signing out: forgets the sign-in token and the mobile number, zeroes the balances the
// user could spend and returns to the Login screen. The server is not told; the token
// simply stops being sent.
//
//   screen.Attach<LogoutManager>(context, logout_button);
//   logout.Logout();
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/app_context.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"

namespace client {

class LogoutManager : public platform::ui::Component {
 public:
  // `button` (may be null) is the sign-out button; its taps call Logout.
  LogoutManager(platform::ui::Screen& screen, AppContext& context, platform::ui::Button* button);

  void Logout();
  void LoadLoginScreen();

  void Start() override;

 private:
  AppContext& context_;
  platform::ui::Button* button_;
};

}  // namespace client
