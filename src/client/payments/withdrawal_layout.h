// The withdrawal panel: the win balance, the amount field with the withdraw button, and
// below them the list of past withdrawal requests.
//
//   WithdrawalWidgets withdrawal = BuildWithdrawalPanel(*frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include "client/payments/payment_history_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

struct WithdrawalWidgets {
  platform::ui::Panel* WithdrawalPanel = nullptr;
  platform::ui::Label* WinWalletaddfundsPanel = nullptr;
  platform::ui::TextField* WithdrawalAmount = nullptr;
  platform::ui::Button* GenrateRequest = nullptr;
  PaymentHistoryWidgets list;  // Withdrawlarecords'
};

// Builds the panel under `parent`, hidden.
WithdrawalWidgets BuildWithdrawalPanel(platform::ui::Node& parent);

}  // namespace client
