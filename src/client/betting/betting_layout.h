// The main game's number grid panel and the preview panel of its slip. The grid panel holds
// the game's name, the entered market, the open/close drop-down, the scrolled grid of cells
// (a header per ank for the panna games, blanks, and one number cell with its amount field
// per number), the totals and the add-market, preview and submit buttons. Preview rows hold
// the texts of PreviewRowText.
//
//   BettingGridWidgets grid = BuildBettingGridPanel(frame.Panels);
//   ShowGridCells(*grid.BetInputcontainer, GridColumns(3),
//                 BuildGridCells(3, singlepanna, NumberWriting::kThreeDigits));
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "client/betting/bet_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"

namespace client {

// Positions of a preview row's text elements.
struct PreviewRowText {
  enum : std::size_t { kLine, kAmount, kHalf, kNumber, kCount };
};

struct BettingGridWidgets {
  platform::ui::Panel* BettingNumberPanel = nullptr;  // hidden at first
  platform::ui::Label* PannaShow1 = nullptr;
  platform::ui::Label* Marketname1 = nullptr;
  platform::ui::Dropdown* dropdown = nullptr;  // "Open", "Close"
  platform::ui::ScrollView* scrollRect = nullptr;
  platform::ui::Panel* BetInputcontainer = nullptr;  // the cells, in a grid
  platform::ui::Label* TotalMarket1 = nullptr;
  platform::ui::Label* TotalPoint1 = nullptr;
  platform::ui::Button* ShowMarket1 = nullptr;  // opens add-market picker 1
  platform::ui::Button* ShowArrayBet = nullptr;
  platform::ui::Button* Submit = nullptr;
};

struct BetPreviewWidgets {
  platform::ui::Panel* BetArrayPanel = nullptr;  // hidden at first
  platform::ui::ListContainer* BetArrayContainer = nullptr;
  platform::ui::Label* TotalBirds1 = nullptr;
  // The market and game the preview is for, and what the whole slip costs.
  platform::ui::Label* BetArrayMarket = nullptr;
  platform::ui::Label* BetArrayTotal = nullptr;
};

BettingGridWidgets BuildBettingGridPanel(platform::ui::Node& parent);
BetPreviewWidgets BuildBetPreviewPanel(platform::ui::Node& parent);

// Columns of the grid for a game: two for the panna games grouped by ank, so each group's
// header and blank fill one line and every group starts on a line of its own; four for the
// rest, which fits a phone's width with the amount fields still wide enough to type in.
int GridColumns(int ANkNUmber);

// Replaces the grid's cells by `cells`: a number cell is a label with the number and an
// integer amount field, a header cell a label with the ank, a blank cell an empty panel.
void ShowGridCells(platform::ui::Panel& container, int columns, std::span<const GridCell> cells);

std::unique_ptr<platform::ui::Node> BuildPreviewRow();

}  // namespace client
