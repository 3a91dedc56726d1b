/*
 * Places the win balance, the amount field with its request button and the withdrawal history in
 * one card, which AddPaymentCard leaves hidden, and returns pointers to the parts.
 */
#include "client/payments/withdrawal_layout.h"

#include "client/payments/payment_widgets.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;

WithdrawalWidgets BuildWithdrawalPanel(platform::ui::Node& parent) {
  WithdrawalWidgets w;
  platform::ui::Panel& card = AddPaymentCard(parent, "WithdrawalPanel", "Withdraw");
  w.WithdrawalPanel = &card;
  w.WinWalletaddfundsPanel =
      &AddBalanceBox(card, "WinWalletaddfundsPanel", "Win wallet", "\u20b90");
  w.WithdrawalAmount = &AddAmountField(card, "WithdrawalAmount", "Amount",
                                       platform::ui::ContentType::kDecimalNumber);
  w.GenrateRequest = &AddCaptionedButton(card, "GenrateRequest", "Withdraw");
  AddStyledLabel(card, "WithdrawlsTitle", "panel-title", "Withdrawal History");
  // The six captions follow the order of BuildWithdrawalRow. Both grids have 2 columns, so
  // "State", the fifth, starts the third line in each.
  w.list = BuildPaymentHistoryList(card, {"Withdrawlarecords",
                                          "WithdrawlsConatiner",
                                          BuildWithdrawalRow,
                                          {"Type", "Amount", "Tax", "Paid", "State", "Time"}});
  return w;
}

}  // namespace client
