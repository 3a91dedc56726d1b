// Puts the ghara and range games on the Lobby: the ghara panel, the range panel, the ghara
// market picker and the two confirmation popups under the screen's panel stack, their
// controllers, and what crosses to the other features: the market pickers prepare the
// ghara panel and build the range rows, the popup controller opens the popups.
//
//   GharaGame ghara = AttachGharaGame(screen, context, *frame.Panels);
//   MainGameBetting betting = AttachMainGameBetting(screen, context, *frame.Panels, ghara.entry);
//
// Threads: UI thread only.
#pragma once

#include <functional>

#include "client/foundation/app_context.h"
#include "client/foundation/panel_slots.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"

namespace screens {

// What number entry and the market pickers reach of the ghara game.
struct GharaEntry {
  platform::ui::Panel* JodiGhara = nullptr;
  platform::ui::Panel* Vantrelo = nullptr;
  platform::ui::Label* PannaShow3 = nullptr;
  platform::ui::ListContainer* MarketContainer = nullptr;   // the ghara picker's rows
  platform::ui::ListContainer* MarketContainer3 = nullptr;  // the range rows
  platform::ui::Label* perfabC = nullptr;
  platform::ui::TextField* Input1 = nullptr;
  platform::ui::TextField* Input2 = nullptr;
  std::function<void()> ResetGhara;
};

struct GharaGame {
  GharaEntry entry;
  client::PanelSlots slots;
};

GharaGame AttachGharaGame(platform::ui::Screen& screen,
                          client::AppContext& context,
                          platform::ui::Node& panels);

}  // namespace screens
