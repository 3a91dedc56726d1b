// The look every list panel of the Lobby shares: a card with a title row (the title and a
// close button that hides the card) above its content, and a scrolled list. The card
// starts hidden; its feature or the side menu shows it.
//
//   CardPanel card = AddCardPanel(panels, "ChartPanel", "MarketNameShow", "Chart");
//   ListContainer& rows = AddScrolledList(*card.panel, "CalendarContainer");
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

struct CardPanel {
  platform::ui::Panel* panel = nullptr;
  platform::ui::Label* title = nullptr;
  platform::ui::Button* close = nullptr;  // named "Close" followed by the panel's name
};

CardPanel AddCardPanel(platform::ui::Node& parent,
                       std::string name,
                       std::string title_name,
                       std::string title);

// A vertical list inside a scroll view named after it with "Scroll" appended.
platform::ui::ListContainer& AddScrolledList(platform::ui::Node& parent, std::string name);

}  // namespace client
