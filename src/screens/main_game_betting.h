// Puts the main game's betting on the Lobby: the number grid, the digit panel, the preview
// and the add-market panel under the screen's panel stack, their controllers, and the row
// handlers that cross from the pickers and the generated rows into the betting controllers.
//
//   MainGameBetting betting = AttachMainGameBetting(screen, context, *frame.Panels);
//   betting.panel->getumber(3);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/app_context.h"
#include "client/foundation/panel_slots.h"
#include "platform/ui/node.h"
#include "platform/ui/screen.h"
#include "screens/ghara_game.h"

namespace client {
class ManageBettingPanel;
}  // namespace client

namespace screens {

struct MainGameBetting {
  client::ManageBettingPanel* panel = nullptr;
  // The pickers and the preview above the entry panels they open from, so the back key
  // closes them first.
  client::PanelSlots slots;
};

// `ghara` names the ghara game's panels that number entry opens and the pickers fill.
MainGameBetting AttachMainGameBetting(platform::ui::Screen& screen,
                                      client::AppContext& context,
                                      platform::ui::Node& panels,
                                      const GharaEntry& ghara);

}  // namespace screens
