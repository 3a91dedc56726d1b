// The betting panel's controller as far as the Lobby reaches it: which half the user asked
// for on a market entry, and the game type chosen in the game menu. Number entry itself is
// not here yet; the chosen code is recorded so the menu can be driven and checked.
//
//   screen.Attach<ManageBettingPanel>(context);
//   panel.opencloseValue(1);  panel.getumber(3);
#pragma once

#include <string>

#include "client/foundation/app_context.h"
#include "platform/log/log.h"
#include "platform/ui/component.h"

namespace client {

class ManageBettingPanel : public platform::ui::Component {
 public:
  ManageBettingPanel(platform::ui::Screen& screen, AppContext& context)
      : Component(screen), context_(context) {}

  void opencloseValue(int value) { context_.state.openclose = value; }

  void getumber(int code) {
    platform::LogInfo("getumber " + std::to_string(code));
    chosen_code_ = code;
  }

  // The game type code of the last menu choice, 0 before any.
  int chosen_code() const { return chosen_code_; }

 private:
  AppContext& context_;
  int chosen_code_ = 0;
};

}  // namespace client
