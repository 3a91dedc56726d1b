// The deposit panel: the deposit balance, the operator's QR picture and UPI id with the
// copy button, and the amount and transaction id fields with the deposit button.
//
//   DepositWidgets deposit = BuildDepositPanel(*frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

// What the QR picture shows until a picture has arrived, and when none could be shown.
inline constexpr char kQrPlaceholderPicture[] = "qr-placeholder";

struct DepositWidgets {
  platform::ui::Panel* DepositPanel = nullptr;
  platform::ui::Label* MainWalletaddfundsPanel = nullptr;
  platform::ui::Image* targetImage = nullptr;
  platform::ui::Label* UPIIDCopy = nullptr;
  platform::ui::Button* CopyButon = nullptr;
  platform::ui::Label* CopyButonCaption = nullptr;
  platform::ui::TextField* AmountInput = nullptr;
  platform::ui::TextField* TranstionInput = nullptr;
  platform::ui::Button* RequestDeposite = nullptr;
};

// Builds the panel under `parent`, hidden.
DepositWidgets BuildDepositPanel(platform::ui::Node& parent);

}  // namespace client
