#include "client/markets/calendar_layout.h"

#include <string>

#include "client/foundation/card_panel_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Panel;
using platform::ui::Styled;

constexpr const char* kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Cells of a fixed size, so that a chart of many weeks is laid out once rather than
// measured label by label: the date range's three lines, and a day's three lines with the
// jodi at 22 px in the middle one. Seven days are wider than a phone, so the chart scrolls
// sideways as well as down.
constexpr int kDateWidth = 84;
constexpr int kDayWidth = 58;
constexpr int kCellHeight = 80;

platform::ui::Label& AddCell(Panel& row,
                             std::string name,
                             std::string style,
                             int width,
                             int height,
                             std::string text = {}) {
  platform::ui::Label& cell = row.Add<platform::ui::Label>(std::move(name), std::move(text));
  cell.SetLayout(platform::ui::LayoutHints{
      .preferred_width = width, .preferred_height = height, .style_class = std::move(style)});
  return cell;
}

}  // namespace

std::unique_ptr<platform::ui::Node> BuildCalendarRow() {
  auto row = std::make_unique<Panel>("CalendarRow");
  Styled(*row, "chart-week", Arrangement::kRow);
  AddCell(*row, "DateRange", "chart-date", kDateWidth, kCellHeight);
  for (const char* day : kDayNames)
    AddCell(*row, std::string(day) + "Cell", "chart-cell", kDayWidth, kCellHeight);
  return row;
}

CalendarWidgets BuildCalendarPanel(platform::ui::Node& parent) {
  CalendarWidgets w;
  const CardPanel card = AddCardPanel(parent, "ChartPanel", "MarketNameShow", "Chart");
  w.ChartPanel = card.panel;
  w.MarketNameShow = card.title;
  w.ShowErrorImage =
      &Styled(card.panel->Add<platform::ui::Image>("ShowErrorImage"), "notice-image");
  w.ShowErrorImage->SetPicture(platform::ui::Picture::Named("nodata"));
  w.ShowErrorImage->SetActive(false);
  w.ShowError = &AddStyledLabel(*card.panel, "ShowError", "notice");
  auto& scroll = Styled(card.panel->Add<platform::ui::ScrollView>(
                            "ChartScroll", platform::ui::ScrollAxis::kHorizontal),
                        "list-scroll");
  Panel& table = Styled(scroll.Add<Panel>("ChartTable"), "list");
  Panel& header = Styled(table.Add<Panel>("ChartHeader"), "chart-week", Arrangement::kRow);
  AddCell(header, "ChartHeaderDate", "chart-date", kDateWidth, 0, "Date");
  for (const char* day : kDayNames)
    AddCell(header, std::string("ChartHeader") + day, "chart-cell", kDayWidth, 0, day);
  w.CalendarContainer =
      &Styled(table.Add<platform::ui::ListContainer>("CalendarContainer"), "list");
  w.CalendarContainer->SetRowTemplate(BuildCalendarRow);
  return w;
}

}  // namespace client
