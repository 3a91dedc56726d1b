// The Lobby's controller of user data. Here: the message banner that every Lobby screen
// reports through. `ErrorView` reaches the one live controller without a reference to it;
// each message shows at once and is hidden by its own timer, neither queued nor cancelled,
// so an earlier timer may hide a later message (callers rely on that timing).
#pragma once

#include <string>

#include "client/foundation/app_context.h"
#include "client/foundation/message_banner_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class UserDataManager : public platform::ui::Component {
 public:
  UserDataManager(platform::ui::Screen& screen, AppContext& context,
                  MessageBannerWidgets banner);
  ~UserDataManager() override;

  // Shows `message` on the live Lobby's banner for `delay` seconds; ignored (logged) while
  // no Lobby is open.
  static void ErrorView(AppContext& context, std::string message, int delay);

  // Shows `texts`, waits `delay` whole seconds, then hides the banner and empties it.
  platform::Task ActiveMessage(std::string texts, int delay);
  // Hides the banner at once; pending timers still run and hide it again.
  void errorHide();

  void Start() override;
  void OnDestroy() override;

 private:
  AppContext& context_;
  MessageBannerWidgets banner_;
};

}  // namespace client
