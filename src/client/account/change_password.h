// The password change of the settings panel: both passwords must be longer than four
// characters; the change is one request whose answer the banner shows. Nothing is
// cleared or stored, and the stored sign-in token stays in use.
//
//   screen.Attach<ChangePassword>(context, settings.OldPasswrod, settings.NewPasswrod,
//                                 settings.PasswrodChange);
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "client/account/request_in_flight.h"
#include "client/foundation/app_context.h"
#include "platform/runtime/task.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/text_field.h"

namespace client {

class ChangePassword : public platform::ui::Component {
 public:
  ChangePassword(platform::ui::Screen& screen,
                 AppContext& context,
                 platform::ui::TextField* old_password,
                 platform::ui::TextField* new_password,
                 platform::ui::Button* change_button);

  // The change button: tests both fields and sends the change; ignored while one is sent.
  void PasswrodChange();
  // One exchange with "passwrodch.php" for the current password `text` and the new `text2`.
  platform::Task ChangePass(std::string text, std::string text2);

  void Start() override;

  platform::ui::TextField* OldPasswrod;
  platform::ui::TextField* NewPasswrod;

 private:
  platform::Task Send(std::string text, std::string text2, RequestInFlight::Pass pass);

  AppContext& context_;
  platform::ui::Button* change_button_;
  RequestInFlight in_flight_;
};

}  // namespace client
