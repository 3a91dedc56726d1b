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
  if (handler)
    button.clicked().Add([&id, handler] { handler(id); });
}

ListContainer& AddList(Node& panel, std::string name) {
  auto& scroll = Styled(panel.Add<platform::ui::ScrollView>(name + "Scroll"), "list-scroll");
  return Styled(scroll.Add<ListContainer>(std::move(name)), "list");
}

}  // namespace

std::unique_ptr<Node> BuildMarketRow(const MarketRowHandlers& handlers) {
  auto row = std::make_unique<Panel>("MarketRow");
  Styled(*row, "row-card");
  Panel& info = Styled(row->Add<Panel>("MarketInfo"), "market-info");
  AddStyledLabel(info, "MarketName", "market-name");
  AddStyledLabel(info, "MarketTime", "market-time");
  AddStyledLabel(info, "MarketResult", "market-result");
  AddStyledLabel(info, "MarketStatus", "market-status");
  Label& id = AddStyledLabel(info, "MarketId", "hidden-id");
  id.SetActive(false);
  Panel& timers = Styled(row->Add<Panel>("MarketTimers"), "market-timers", Arrangement::kRow);
  AddStyledLabel(timers, "Startt", "countdown").SetText("00:00:00");
  AddStyledLabel(timers, "End", "countdown").SetText("00:00:00");
  Panel& buttons = Styled(row->Add<Panel>("MarketButtons"), "market-buttons", Arrangement::kRow);
  AddRowButton(buttons, "OpenMaketOpen", "Open", id, handlers.open);
  AddRowButton(buttons, "OpenMaketClose", "Close", id, handlers.close);
  return row;
}

std::unique_ptr<Node> BuildChartRow(const MarketRowHandlers& handlers) {
  auto row = std::make_unique<Panel>("ChartRow");
  Styled(*row, "row-card", Arrangement::kRow);
  AddStyledLabel(*row, "ChartName", "market-name");
  Label& id = AddStyledLabel(*row, "ChartId", "hidden-id");
  id.SetActive(false);
  AddRowButton(*row, "CalendarIdd", "Chart", id, handlers.chart);
  return row;
}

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
  Panel* chart_panel = w.ChartListPanel;
  close.clicked().Add([chart_panel] { chart_panel->SetActive(false); });
  w.ChartContainer = &AddList(*w.ChartListPanel, "ChartContainer");
  w.ChartListPanel->SetActive(false);
  return w;
}

void BindMarketRows(const MarketListWidgets& lists, MarketRowHandlers handlers) {
  auto shared = std::make_shared<const MarketRowHandlers>(std::move(handlers));
  lists.MarketContainer->SetRowTemplate([shared] { return BuildMarketRow(*shared); });
  lists.ChartContainer->SetRowTemplate([shared] { return BuildChartRow(*shared); });
}

}  // namespace client
