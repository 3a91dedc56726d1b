// The Lobby's overlays: the confirmation that asks whether to leave the application (a
// question, a confirm button "exitGame" that the screen binds to the popup controller, and
// "CancelExit", which hides it) and the loading spinner's overlay. Both start hidden.
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/panel_slots.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

struct ExitPopupWidgets {
  PanelSlots slots() const { return {{panel_slot::kExitPopup, ExitPopup}}; }

  platform::ui::Panel* ExitPopup = nullptr;
  platform::ui::Button* exitGame = nullptr;
  platform::ui::Button* CancelExit = nullptr;
};

ExitPopupWidgets BuildExitPopup(platform::ui::Node& parent);

struct LoadingOverlayWidgets {
  platform::ui::Panel* ActivePanel = nullptr;
  platform::ui::Image* loadingImage = nullptr;
};

LoadingOverlayWidgets BuildLoadingOverlay(platform::ui::Node& parent);

}  // namespace client
