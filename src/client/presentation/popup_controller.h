// Opens and closes the Lobby's modal panels and turns the back key into closing the first
// open panel of `AllPanel`, or asking to leave when that panel is the home panel at place
// panel_slot::kHome (which the back key never hides).
//
//   screen.Attach<PopupController>(AllPanel, exit_popup);
//   popups.ModelOpenLobby(*game_menu);
//
// Threads: UI thread only.
#pragma once

#include <vector>

#include "client/foundation/panel_slots.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace client {

class PopupController : public platform::ui::Component {
 public:
  // A place of `AllPanel` may be empty (kept for panels not on this screen) or hold panels
  // that are never shown together.
  PopupController(platform::ui::Screen& screen,
                  PanelPlaces AllPanel,
                  platform::ui::Panel* ExitPopup);

  // Show or hide the panel that holds `image` (its nearest panel ancestor).
  void ModelOpen(platform::ui::Image& image);
  void ModelClose(platform::ui::Image& image);
  void ModelOpenLobby(platform::ui::Panel& panel);
  // Slides the screen's moving panel out and shows `panel` at once.
  void ModelOpenSilder(platform::ui::Panel& panel);
  void HandleBackButton();
  void exitGame();

  void Start() override;

 private:
  PanelPlaces AllPanel_;
  platform::ui::Panel* ExitPopup_;
};

}  // namespace client
