// The Lobby's home panel with the market list, and the chart list panel. Market rows hold,
// in text order: 0 name, 1 "open - close" times, 2 result, 3 status, 4 id, then the two
// countdowns `Startt` and `End`, then the open and close buttons. Chart rows hold 0 name
// and 1 id, then the chart button.
//
//   MarketListWidgets lists = BuildMarketListPanels(frame.Panels);
//   BindMarketRows(lists, {.open = ..., .close = ..., .chart = ...});
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

struct MarketListWidgets {
  platform::ui::Panel* MarketListPanel = nullptr;  // the home panel
  platform::ui::ListContainer* MarketContainer = nullptr;
  platform::ui::Panel* ChartListPanel = nullptr;
  platform::ui::ListContainer* ChartContainer = nullptr;
};

// What a row's buttons call; each gets the row's id text.
struct MarketRowHandlers {
  std::function<void(const platform::ui::Label&)> open;
  std::function<void(const platform::ui::Label&)> close;
  std::function<void(const platform::ui::Label&)> chart;
};

// Builds both panels under `parent`: the home panel shown, the chart panel hidden.
MarketListWidgets BuildMarketListPanels(platform::ui::Node& parent);

// Gives both containers their row templates, with the buttons bound to `handlers`.
void BindMarketRows(const MarketListWidgets& lists, MarketRowHandlers handlers);

std::unique_ptr<platform::ui::Node> BuildMarketRow(const MarketRowHandlers& handlers);
// Draws each half's button of a market row as open or as closed (still tappable: the tap
// says why the half cannot be played).
void ShowHalvesOpen(platform::ui::Node& row, bool open_half, bool close_half);
std::unique_ptr<platform::ui::Node> BuildChartRow(const MarketRowHandlers& handlers);

}  // namespace client
