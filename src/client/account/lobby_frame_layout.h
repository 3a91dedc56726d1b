// The Lobby screen's frame: the header with the wallet figures and the refresh icon, the
// live-bet panel, the marquee line, the side panel with the user's name, mobile and the
// operator's chat number, the stack of panels that the features fill, and the message
// banner above everything. Names are the controllers' member names (`HomeMainWallet`,
// `SildUserName`, `ErrorPanel` ...).
#pragma once

#include <string>

#include "client/foundation/message_banner_layout.h"
#include "client/foundation/panel_slots.h"
#include "client/foundation/side_menu.h"  // the entries of SideMenu
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace client {

struct LobbyFrameWidgets {
  PanelSlots slots() const { return {{panel_slot::kSidePanel, SidePanel}}; }

  // Header (UserDataManager's wallet figures and LiveWallet's refresh icon).
  platform::ui::Panel* Header = nullptr;
  platform::ui::Button* OpenSidePanel = nullptr;
  platform::ui::Label* HomeMainWallet = nullptr;
  platform::ui::Label* HomeBetWallet1 = nullptr;
  platform::ui::Label* HomeLiveWallet = nullptr;
  platform::ui::Label* HomeUnclearWallet = nullptr;
  platform::ui::Button* RotateImage = nullptr;
  platform::ui::Image* Image = nullptr;

  // LiveWallet's live-bet panel, hidden until there is a live bet.
  platform::ui::Panel* Model = nullptr;
  platform::ui::Label* MatketName = nullptr;
  platform::ui::Label* BetText = nullptr;
  platform::ui::Label* WinText = nullptr;
  platform::ui::Label* ProfitText = nullptr;

  // The operator's news line; the label scrolls inside its clipping line.
  platform::ui::Panel* MarqueeLine = nullptr;
  platform::ui::Label* Marquee = nullptr;

  // Side panel.
  platform::ui::Panel* SidePanel = nullptr;
  platform::ui::Image* profileImage1 = nullptr;  // ProfileUpdate's second picture place
  platform::ui::Label* SildUserName = nullptr;
  platform::ui::Label* SildUseMobile = nullptr;
  platform::ui::Label* adminwhatsapp = nullptr;
  platform::ui::Button* openWhatsapp = nullptr;
  platform::ui::Panel* SideMenu = nullptr;  // the features' entries (AddSideMenuEntry) and the chat
  platform::ui::Button* CloseSidePanel = nullptr;

  // The features' panels go here, one above the other; each starts hidden.
  platform::ui::Panel* Panels = nullptr;

  MessageBannerWidgets banner;
};

// The refresh icon's picture name.
inline constexpr char kRefreshPicture[] = "refresh";

// Builds the frame under `root`. Opening and closing the side panel is bound here (pure
// navigation); the wallet, chat and refresh operations are left to their controllers.
LobbyFrameWidgets BuildLobbyFrame(platform::ui::Node& root);

}  // namespace client
