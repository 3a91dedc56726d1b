// The bet history panel (the page line with back and next, the bet rows, the empty-list
// notice, and the button that opens the filter) and the filter panel above it (five
// toggles, one row per market, and the apply button). A bet row holds the texts of
// BetRowText; a market row of the filter holds its toggle, the market's name, and the
// market's id as its third child (FilterMarketRowChild::kId).
//
//   BetHistoryWidgets history = BuildBetHistoryPanels(frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "client/foundation/panel_slots.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/toggle.h"

namespace client {

// Positions of a bet row's text elements.
struct BetRowText {
  enum : std::size_t { kNumber, kMarket, kTime, kGameType, kAmount, kCount };
};
// Children of a market row of the filter, in order.
struct FilterMarketRowChild {
  enum : std::size_t { kToggle, kName, kId };
};

struct BetHistoryWidgets {
  PanelSlots slots() const {
    return {{panel_slot::kBetFilter, FillterPancel}, {panel_slot::kBetHistory, MyBirdsPanel}};
  }

  platform::ui::Panel* MyBirdsPanel = nullptr;
  platform::ui::Label* ShowPage = nullptr;  // "MyBirdsHistory.ShowPage"
  platform::ui::Button* BackPage = nullptr;
  platform::ui::Button* NextPage = nullptr;
  platform::ui::Button* OpenFillter = nullptr;
  platform::ui::ListContainer* MyBirdConatiner = nullptr;
  platform::ui::Label* SHowError = nullptr;
  platform::ui::Image* SHowErrorImage = nullptr;

  platform::ui::Panel* FillterPancel = nullptr;
  std::array<platform::ui::Toggle*, 5> togelopen{};  // togelopen1 ... togelopen5
  platform::ui::ListContainer* ContainerPanel = nullptr;
  platform::ui::Button* GetMarketIdFitter = nullptr;
};

// Builds both hidden panels under `parent`, the filter above the history, with the row
// templates of both lists.
BetHistoryWidgets BuildBetHistoryPanels(platform::ui::Node& parent);

std::unique_ptr<platform::ui::Node> BuildBetRow();
std::unique_ptr<platform::ui::Node> BuildFilterMarketRow();

}  // namespace client
