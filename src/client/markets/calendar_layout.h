// The result chart panel: the market's name as its title, the no-data notice (an image and
// a line, both hidden until a chart has no data), a header of week days and one row per
// week. A week row holds the texts of CalendarRowText.
//
//   CalendarWidgets chart = BuildCalendarPanel(frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "client/foundation/panel_slots.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

// Positions of a week row's text elements: the date range, then Monday to Sunday.
struct CalendarRowText {
  enum : std::size_t { kDateRange, kFirstDay, kCount = kFirstDay + 7 };
};

struct CalendarWidgets {
  PanelSlots slots() const { return {{panel_slot::kResultChart, ChartPanel}}; }

  platform::ui::Panel* ChartPanel = nullptr;
  platform::ui::Label* MarketNameShow = nullptr;
  platform::ui::ListContainer* CalendarContainer = nullptr;
  platform::ui::Image* ShowErrorImage = nullptr;
  platform::ui::Label* ShowError = nullptr;
};

// Builds the hidden panel under `parent`, with the week row template.
CalendarWidgets BuildCalendarPanel(platform::ui::Node& parent);

std::unique_ptr<platform::ui::Node> BuildCalendarRow();

}  // namespace client
