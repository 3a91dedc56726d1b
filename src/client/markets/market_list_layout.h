// The Lobby's home panel with the market list, and the chart list panel. Market rows hold
// the texts of MarketRowText, then the two countdowns `Startt` and `End`, then the open and
// close buttons. Chart rows hold the texts of ChartRowText, then the chart button.
//
//   MarketListWidgets lists = BuildMarketListPanels(frame.Panels);
//   BindMarketRows(lists, {.open = ..., .close = ..., .chart = ...});
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "client/foundation/panel_slots.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

// Positions of a market row's text elements (Node::TextElements).
struct MarketRowText {
  enum : std::size_t { kName, kTimes, kResult, kStatus, kId, kCount };
};
// Positions of a chart row's text elements.
struct ChartRowText {
  enum : std::size_t { kName, kId, kCount };
};

struct MarketListWidgets {
  PanelSlots slots() const {
    return {{panel_slot::kChartList, ChartListPanel}, {panel_slot::kHome, MarketListPanel}};
  }

  platform::ui::Panel* MarketListPanel = nullptr;  // the home panel
  platform::ui::Panel* SliderPlace = nullptr;      // above the list: the Lobby's slider goes here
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
