/*
 * Shows and hides panels on request and, once Start has registered its frame handler, polls for
 * the back key. AllPanel_ doubles as a priority list: the search runs from the lowest place
 * upwards, so the order in which the panels were placed decides what a press closes.
 */
#include "client/presentation/popup_controller.h"

#include <string>
#include <utility>

#include "client/foundation/panel_slots.h"
#include "client/presentation/move_panel_with_animation.h"
#include "platform/log/log.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"

namespace client {

namespace {

// The search starts at the parent, so a node that is itself a panel is not its own answer. With no
// panel above it the result is null, and the callers then do nothing.
platform::ui::Node* OwningPanel(platform::ui::Node& node) {
  for (platform::ui::Node* at = node.parent(); at != nullptr; at = at->parent()) {
    if (at->kind() == platform::ui::NodeKind::kPanel)
      return at;
  }
  return nullptr;
}

}  // namespace

PopupController::PopupController(platform::ui::Screen& screen,
                                 PanelPlaces AllPanel,
                                 platform::ui::Panel* ExitPopup)
    : Component(screen), AllPanel_(std::move(AllPanel)), ExitPopup_(ExitPopup) {}

void PopupController::Start() {
  tasks().EveryFrame([this](double) {
    if (!host().BackPressedThisFrame())
      return;
    platform::LogInfo("Back button pressed");
    HandleBackButton();
  });
}

void PopupController::ModelOpen(platform::ui::Image& image) {
  if (platform::ui::Node* panel = OwningPanel(image))
    panel->SetActive(true);
}

void PopupController::ModelClose(platform::ui::Image& image) {
  if (platform::ui::Node* panel = OwningPanel(image))
    panel->SetActive(false);
}

void PopupController::ModelOpenLobby(platform::ui::Panel& panel) {
  panel.SetActive(true);
}

void PopupController::ModelOpenSilder(platform::ui::Panel& panel) {
  // A screen without a mover still gets `panel` shown.
  if (auto* mover = screen().FindComponent<MovePanelWithAnimation>())
    mover->MovePanelBack();
  panel.SetActive(true);
}

void PopupController::HandleBackButton() {
  for (std::size_t i = 0; i < AllPanel_.size(); ++i) {
    // A place may be empty, but its entries must not be null. The first shown panel uses up the
    // press: with panels open at two places other than home's, the lower one closes now and the
    // other on the next press.
    for (platform::ui::Panel* panel : AllPanel_[i]) {
      if (!panel->IsShown())
        continue;
      platform::LogInfo(std::to_string(i) + "i");
      // Home ends the search as well, even with no exit popup to show, so panels at later places
      // are not reached while home is shown.
      if (i == panel_slot::kHome) {
        if (ExitPopup_ != nullptr)
          ExitPopup_->SetActive(true);
      } else {
        panel->SetActive(false);
      }
      return;
    }
  }
}

void PopupController::exitGame() {
  platform::LogInfo("Quit Game");
  host().RequestQuit();
}

}  // namespace client
