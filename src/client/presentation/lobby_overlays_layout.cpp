/*
 * Builds two overlays as node trees under the given parent and hands back raw pointers to the
 * nodes that other code has to reach. Those pointers are good for as long as the nodes themselves
 * exist. Each tree is finished first and then switched off at its outermost panel, so showing an
 * overlay later takes a single SetActive call on that panel.
 */
#include "client/presentation/lobby_overlays_layout.h"

#include "platform/ui/label.h"
#include "platform/ui/layout_hints.h"

namespace client {

using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Panel;

ExitPopupWidgets BuildExitPopup(platform::ui::Node& parent) {
  ExitPopupWidgets w;
  w.ExitPopup = &parent.Add<Panel>("ExitPopup");
  // The popup dims the whole Lobby; the question and its buttons sit in a box in the middle.
  w.ExitPopup->SetLayout(LayoutHints{.style_class = "dialog-scrim"});
  Panel& box = w.ExitPopup->Add<Panel>("ExitBox");
  box.SetLayout(LayoutHints{.style_class = "dialog"});
  box.Add<Label>("ExitQuestion", "Do you want to exit?")
      .SetLayout(LayoutHints{.style_class = "dialog-text"});
  Panel& buttons = box.Add<Panel>("ExitButtons");
  buttons.SetLayout(LayoutHints{.arrangement = Arrangement::kRow, .style_class = "dialog-buttons"});
  w.exitGame = &buttons.Add<Button>("exitGame");
  w.exitGame->SetLayout(LayoutHints{.style_class = "primary-button"});
  // The caption is a child label of the button, with a name of its own, so code that looks for
  // labels under the parent can find it.
  w.exitGame->Add<Label>("exitGameCaption", "Exit");
  w.CancelExit = &buttons.Add<Button>("CancelExit");
  w.CancelExit->SetLayout(LayoutHints{.style_class = "secondary-button"});
  w.CancelExit->Add<Label>("CancelExitCaption", "Cancel");
  // The handler copies the panel pointer because `w` is a local of this function, and a press
  // comes long after the return.
  Panel* popup = w.ExitPopup;
  w.CancelExit->clicked().Add([popup] { popup->SetActive(false); });
  w.ExitPopup->SetActive(false);
  return w;
}

LoadingOverlayWidgets BuildLoadingOverlay(platform::ui::Node& parent) {
  LoadingOverlayWidgets w;
  w.ActivePanel = &parent.Add<Panel>("LoadingPanel");
  w.ActivePanel->SetLayout(LayoutHints{.style_class = "loading-overlay"});
  // The image is a child of the panel, so hiding the panel hides the spinner too, while its
  // rotation can still be changed separately.
  w.loadingImage = &w.ActivePanel->Add<platform::ui::Image>("loadingImage");
  w.loadingImage->SetPicture(platform::ui::Picture::Named("spinner"));
  w.loadingImage->SetLayout(
      LayoutHints{.preferred_width = 64, .preferred_height = 64, .style_class = "icon"});
  w.ActivePanel->SetActive(false);
  return w;
}

}  // namespace client
