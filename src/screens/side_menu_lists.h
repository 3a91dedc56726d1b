// Puts the Lobby's lists behind the side menu on the screen: the panels of the result
// chart, the game rules, the inbox and the bet history under the panel stack, their
// controllers, the row handlers that cross into them, the side-menu entries that open them
// (each sliding the side panel aside), and the picture slider on the home panel.
//
//   SideMenuLists side = AttachSideMenuLists(screen, context, frame, lists);
//   side.calendar->getCalendarId(3);  // a chart row's button
//
// Threads: UI thread only.
#pragma once

#include "client/account/lobby_frame_layout.h"
#include "client/foundation/app_context.h"
#include "client/foundation/panel_slots.h"
#include "client/markets/market_list_layout.h"
#include "platform/ui/screen.h"

namespace client {
class Calendar;
}  // namespace client

namespace screens {

struct SideMenuLists {
  client::Calendar* calendar = nullptr;
  client::PanelSlots slots;
};

// Call before the overlays are built, so they draw above these panels; the entries follow
// the side menu's entries so far.
SideMenuLists AttachSideMenuLists(platform::ui::Screen& screen,
                                  client::AppContext& context,
                                  const client::LobbyFrameWidgets& frame,
                                  const client::MarketListWidgets& lists);

}  // namespace screens
