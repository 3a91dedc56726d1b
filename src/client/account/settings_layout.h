// The Lobby's account panels: the settings panel (the profile picture and the password
// change) and the payout details panel (bank account and UPI id). Both start hidden and
// close with their own button or the back key. Names are the controllers' members.
//
//   SettingsWidgets settings = BuildSettingsPanel(*frame.Panels);
//   PayoutWidgets payout = BuildPayoutPanel(*frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/panel_slots.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

struct SettingsWidgets {
  PanelSlots slots() const { return {{panel_slot::kSettings, SettingsPanel}}; }

  platform::ui::Panel* SettingsPanel = nullptr;
  // ProfileUpdate's first picture place and its picture button.
  platform::ui::Image* profileImage = nullptr;
  platform::ui::Button* OpenGallery = nullptr;
  // ChangePassword's fields and its change button.
  platform::ui::TextField* OldPasswrod = nullptr;
  platform::ui::TextField* NewPasswrod = nullptr;
  platform::ui::Button* PasswrodChange = nullptr;
};

struct PayoutWidgets {
  PanelSlots slots() const { return {{panel_slot::kPayoutDetails, PayoutPanel}}; }

  platform::ui::Panel* PayoutPanel = nullptr;
  // The Devanagari heading under the title.
  platform::ui::Label* DetailsHeading = nullptr;
  platform::ui::TextField* BankHolderInput = nullptr;
  platform::ui::TextField* AccountNumberInput = nullptr;
  platform::ui::TextField* IFSCCodeInput = nullptr;
  platform::ui::TextField* BankNameInput = nullptr;
  platform::ui::Button* UpdateBank = nullptr;
  platform::ui::TextField* UPIHolderNameInput = nullptr;
  platform::ui::TextField* UPIIdInput = nullptr;
  platform::ui::Button* UpdateUpi = nullptr;
};

// The picture shown until the user picks one.
inline constexpr char kDefaultProfilePicture[] = "profile";

SettingsWidgets BuildSettingsPanel(platform::ui::Node& parent);
PayoutWidgets BuildPayoutPanel(platform::ui::Node& parent);

}  // namespace client
