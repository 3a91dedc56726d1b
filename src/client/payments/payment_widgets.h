// The building blocks the payment panels share: a card with its title and close button,
// a captioned text field, a balance box and a scrolling list.
//
//   Panel& card = AddPaymentCard(parent, "DepositPanel", "Add Funds");
//   TextField& amount = AddAmountField(card, "AmountInput", "Amount", ContentType::kDecimalNumber);
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

// A hidden card under `parent` titled `title`, with a close button named "Close" + `name`
// that hides it.
platform::ui::Panel& AddPaymentCard(platform::ui::Node& parent,
                                    const std::string& name,
                                    std::string title);

// A field under its caption ("<name>Caption"); the caption is a sibling, so it never
// counts among a row's text elements.
platform::ui::TextField& AddAmountField(platform::ui::Node& parent,
                                        std::string name,
                                        std::string caption,
                                        platform::ui::ContentType type);

// A balance in a box of its own: a caption ("<name>Caption") over the amount label `name`,
// which the Lobby's user-data redraw fills.
platform::ui::Label& AddBalanceBox(platform::ui::Node& parent,
                                   const std::string& name,
                                   std::string caption,
                                   std::string amount);

// A list inside a scroll view named `name` + "Scroll".
platform::ui::ListContainer& AddScrollingList(platform::ui::Node& parent, std::string name);

}  // namespace client
