#include "client/markets/calendar_layout.h"

#include <string>

#include "client/foundation/card_panel_layout.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Panel;
using platform::ui::Styled;

constexpr const char* kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

}  // namespace

std::unique_ptr<platform::ui::Node> BuildCalendarRow() {
  auto row = std::make_unique<Panel>("CalendarRow");
  Styled(*row, "chart-week", Arrangement::kRow);
  AddStyledLabel(*row, "DateRange", "chart-date");
  for (const char* day : kDayNames) AddStyledLabel(*row, std::string(day) + "Cell", "chart-cell");
  return row;
}

CalendarWidgets BuildCalendarPanel(platform::ui::Node& parent) {
  CalendarWidgets w;
  const CardPanel card = AddCardPanel(parent, "ChartPanel", "MarketNameShow", "Chart");
  w.ChartPanel = card.panel;
  w.MarketNameShow = card.title;
  w.ShowErrorImage = &Styled(card.panel->Add<platform::ui::Image>("ShowErrorImage"), "notice-image");
  w.ShowErrorImage->SetPicture(platform::ui::Picture::Named("nodata"));
  w.ShowErrorImage->SetActive(false);
  w.ShowError = &AddStyledLabel(*card.panel, "ShowError", "notice");
  Panel& header = Styled(card.panel->Add<Panel>("ChartHeader"), "chart-week", Arrangement::kRow);
  AddStyledLabel(header, "ChartHeaderDate", "chart-date", "Date");
  for (const char* day : kDayNames) AddStyledLabel(header, std::string("ChartHeader") + day, "chart-cell", day);
  w.CalendarContainer = &AddScrolledList(*card.panel, "CalendarContainer");
  w.CalendarContainer->SetRowTemplate(BuildCalendarRow);
  return w;
}

}  // namespace client
