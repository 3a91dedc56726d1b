/*
 * Builds the market and chart panels and the rows that fill them. BuildMarketListPanels creates
 * the containers, and BindMarketRows then gives each one a template that builds a row on demand
 * with its buttons already connected. A row starts with blank texts and a hidden id label; whoever
 * adds the row writes the texts by position, and a tap passes the id label to the handler. The
 * order in which labels are added here must therefore match MarketRowText and ChartRowText.
 */
#include "client/markets/market_list_layout.h"

#include <string>
#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::ListContainer;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;

// A button with a caption that passes `id` to `handler` when tapped.
void AddRowButton(Node& parent,
                  std::string name,
                  std::string caption,
                  const Label& id,
                  const std::function<void(const Label&)>& handler) {
  Button& button = Styled(parent.Add<Button>(std::move(name)), "primary-button");
  AddStyledLabel(button, button.name() + "Caption", "primary-button-caption").SetText(std::move(caption));
  // An empty handler leaves the button without an action. The handler is copied into the callback,
  // but `id` is held by reference, so the label must live as long as the button; both belong to
  // the same row. Passing the label rather than its text matters because the id is written after
  // the row has been built.
  if (handler)
    button.clicked().Add([&id, handler] { handler(id); });
}

// Wraps the list in a scroll view named after it, so "ChartContainer" sits inside
// "ChartContainerScroll". The inner list is returned, since that is where rows are added.
ListContainer& AddList(Node& panel, std::string name) {
  auto& scroll = Styled(panel.Add<platform::ui::ScrollView>(name + "Scroll"), "list-scroll");
  return Styled(scroll.Add<ListContainer>(std::move(name)), "list");
}

}  // namespace

std::unique_ptr<Node> BuildMarketRow(const MarketRowHandlers& handlers) {
  auto row = std::make_unique<Panel>("MarketRow");
  Styled(*row, "row-card");
  // Two lines: name and hours, then the result and the status.
  Panel& info = row->Add<Panel>("MarketInfo");
  info.SetLayout(platform::ui::LayoutHints{
      .arrangement = Arrangement::kGrid, .grid_columns = 2, .style_class = "market-info"});
  // These five labels take positions 0 to 4 of MarketRowText: name, times, result, status, id. A
  // new label belongs after them, or MarketShow writes its texts into the wrong places.
  AddStyledLabel(info, "MarketName", "market-name");
  AddStyledLabel(info, "MarketTime", "market-time");
  AddStyledLabel(info, "MarketResult", "market-result");
  AddStyledLabel(info, "MarketStatus", "market-status");
  Label& id = AddStyledLabel(info, "MarketId", "hidden-id");
  // Hidden from the user, but still filled for every row, as both buttons read the market's id
  // from it.
  id.SetActive(false);
  // Each half: what its countdown counts down to, the countdown, and its button.
  Panel& halves = Styled(row->Add<Panel>("MarketHalves"), "market-halves", Arrangement::kRow);
  Panel& open = Styled(halves.Add<Panel>("OpenHalf"), "market-half", Arrangement::kRow);
  Panel& open_timer = Styled(open.Add<Panel>("OpenHalfTimer"), "market-timer");
  AddStyledLabel(open_timer, "StarttCaption", "countdown-caption", "Open ends in");
  // The countdown labels are found by the names "Startt" and "End", not by position, so renaming
  // them here breaks the lookup in MarketShow. The zeros stand until a timer writes to the label.
  AddStyledLabel(open_timer, "Startt", "countdown").SetText("00:00:00");
  AddRowButton(open, "OpenMaketOpen", "Open", id, handlers.open);
  Panel& close = Styled(halves.Add<Panel>("CloseHalf"), "market-half", Arrangement::kRow);
  Panel& close_timer = Styled(close.Add<Panel>("CloseHalfTimer"), "market-timer");
  AddStyledLabel(close_timer, "EndCaption", "countdown-caption", "Close ends in");
  AddStyledLabel(close_timer, "End", "countdown").SetText("00:00:00");
  AddRowButton(close, "OpenMaketClose", "Close", id, handlers.close);
  return row;
}

// Finds the buttons by the names BuildMarketRow gave them and skips one that is not there. Only
// the style changes, so the tap handlers stay connected. With false and true, "OpenMaketOpen" gets
// "closed-half-button" and "OpenMaketClose" gets "primary-button".
void ShowHalvesOpen(Node& row, bool open_half, bool close_half) {
  for (auto [name, open] :
       {std::pair{"OpenMaketOpen", open_half}, {"OpenMaketClose", close_half}}) {
    if (Node* button = row.Find(name))
      Styled(*button, open ? "primary-button" : "closed-half-button");
  }
}

std::unique_ptr<Node> BuildChartRow(const MarketRowHandlers& handlers) {
  auto row = std::make_unique<Panel>("ChartRow");
  Styled(*row, "row-card", Arrangement::kRow);
  // Name and id come first, at positions 0 and 1, ahead of the caption that the button adds.
  AddStyledLabel(*row, "ChartName", "market-name");
  Label& id = AddStyledLabel(*row, "ChartId", "hidden-id");
  id.SetActive(false);
  AddRowButton(*row, "CalendarIdd", "Chart", id, handlers.chart);
  return row;
}

// The returned pointers do not own anything: the widgets belong to the node tree under `parent`
// and the pointers are good only while that tree stands.
MarketListWidgets BuildMarketListPanels(Node& parent) {
  MarketListWidgets w;
  w.MarketListPanel = &Styled(parent.Add<Panel>("MarketListPanel"), "home-panel");
  w.SliderPlace = &Styled(w.MarketListPanel->Add<Panel>("SliderPlace"), "slider-place");
  AddStyledLabel(*w.MarketListPanel, "MarketListTitle", "panel-title").SetText("Markets");
  w.MarketContainer = &AddList(*w.MarketListPanel, "MarketGet.MarketContainer");

  w.ChartListPanel = &Styled(parent.Add<Panel>("ChartListPanel"), "card");
  Panel& title =
      Styled(w.ChartListPanel->Add<Panel>("ChartListTitleRow"), "title-row", Arrangement::kRow);
  AddStyledLabel(title, "ChartListTitle", "panel-title").SetText("Charts");
  Button& close = Styled(title.Add<Button>("CloseChartList"), "secondary-button");
  AddStyledLabel(close, "CloseChartListCaption", "button-caption").SetText("Close");
  // The callback captures a copy of the panel pointer. A reference to `w` would dangle, because
  // `w` is a local of this function.
  Panel* chart_panel = w.ChartListPanel;
  close.clicked().Add([chart_panel] { chart_panel->SetActive(false); });
  w.ChartContainer = &AddList(*w.ChartListPanel, "ChartContainer");
  w.ChartListPanel->SetActive(false);
  return w;
}

void BindMarketRows(const MarketListWidgets& lists, MarketRowHandlers handlers) {
  // Both templates share one constant copy of the handlers, which lives as long as either template
  // does, so the caller need not keep its own.
  auto shared = std::make_shared<const MarketRowHandlers>(std::move(handlers));
  lists.MarketContainer->SetRowTemplate([shared] { return BuildMarketRow(*shared); });
  lists.ChartContainer->SetRowTemplate([shared] { return BuildChartRow(*shared); });
}

}  // namespace client
