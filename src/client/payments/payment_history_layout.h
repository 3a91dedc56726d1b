// The two payment histories' lists: the page line `ShowPage` between the back and next
// buttons, the rows, and the empty-list notice (`SHowError` with `SHowErrorImage`). Node
// names carry the owning controller ("DepositeHistory.ShowPage"), since both lists sit on
// one screen. Deposit rows hold the texts of DepositRowText; withdrawal rows those of
// WithdrawalRowText.
//
//   DepositHistoryWidgets deposits = BuildDepositHistoryPanel(*frame.Panels);
//   PaymentHistoryWidgets withdrawals = BuildPaymentHistoryList(card, withdrawal_list);
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

// Positions of a deposit row's text elements (Node::TextElements).
struct DepositRowText {
  enum : std::size_t { kType, kAmount, kState, kTime, kCount };
};
// Positions of a withdrawal row's text elements.
struct WithdrawalRowText {
  enum : std::size_t { kType, kAmount, kTax, kPaid, kState, kTime, kCount };
};

// What tells one history list from the other.
struct PaymentHistoryList {
  std::string owner;      // the controller's name, the prefix of the shared node names
  std::string container;  // the list's own name
  platform::ui::RowTemplate row;
  std::vector<std::string> captions;  // over the rows' texts, in their order
};

struct PaymentHistoryWidgets {
  platform::ui::Label* ShowPage = nullptr;
  platform::ui::ListContainer* container = nullptr;
  platform::ui::Label* SHowError = nullptr;
  platform::ui::Image* SHowErrorImage = nullptr;
  platform::ui::Button* GetMarketId = nullptr;  // reloads the page shown
  platform::ui::Button* NextPage = nullptr;
  platform::ui::Button* BackPage = nullptr;
};

struct DepositHistoryWidgets {
  platform::ui::Panel* DepositHistoryPanel = nullptr;
  PaymentHistoryWidgets list;
};

std::unique_ptr<platform::ui::Node> BuildDepositRow();     // the deposit row template
std::unique_ptr<platform::ui::Node> BuildWithdrawalRow();  // the withdrawal row template

// The list under `parent`, its notice hidden.
PaymentHistoryWidgets BuildPaymentHistoryList(platform::ui::Node& parent, PaymentHistoryList list);

// The deposit history's own panel under `parent`, hidden.
DepositHistoryWidgets BuildDepositHistoryPanel(platform::ui::Node& parent);

}  // namespace client
