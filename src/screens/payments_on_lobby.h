// Puts the payments on the Lobby: the deposit, deposit history, withdrawal and unclear
// wallet panels under the screen's panel stack with their controllers, the side-menu
// entries that open them, and the unclear wallet's market rows bound to its popup.
//
//   PaymentsOnLobby payments = AttachPayments(screen, context, *frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/panel_slots.h"
#include "platform/ui/node.h"
#include "platform/ui/screen.h"
#include "screens/side_menu_target.h"

namespace screens {

struct PaymentsOnLobby {
  client::PanelSlots slots;
  std::vector<SideMenuTarget> menu;  // in the order the side menu lists them
};

PaymentsOnLobby AttachPayments(platform::ui::Screen& screen,
                               client::AppContext& context,
                               platform::ui::Node& panels);

}  // namespace screens
