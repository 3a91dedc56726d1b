// The ghara game's panels: the ghara panel (`JodiGhara`: the entered market's two number
// fields, the rows of the added markets, the amount and the add-market and place buttons),
// the ghara market picker (`BettingPanel`), the range panel (`Vantrelo`: one row per
// market of the special range and the amount) and the two confirmation popups with their
// lines and totals. Every number and amount field sits in a box whose child 1 is the
// field's error mark.
//
//   GharaPanelWidgets ghara = BuildGharaPanel(frame.Panels);
//   GharaPickerWidgets picker = BuildGharaPicker(frame.Panels, manager);
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "client/foundation/panel_slots.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

// Positions of the text elements of an added market's row and of a range row.
struct GharaRowText {
  enum : std::size_t { kName, kId, kCount };
};
// Positions of the text elements of a ghara picker row; the picker writes them.
struct GharaPickerRowText {
  enum : std::size_t { kPosition, kMarketName, kMarketId, kCount };
};
// Positions of the text elements of a confirmation line: the ghara popup's line has the
// number, the start label, the arrow and the linked label; the range popup's the number
// and the label.
struct GharaLineText {
  enum : std::size_t { kNumber, kStart, kArrow, kLinked, kCount };
};
struct RangeLineText {
  enum : std::size_t { kNumber, kLabel, kCount };
};

struct GharaPanelWidgets {
  platform::ui::Panel* JodiGhara = nullptr;  // hidden at first
  platform::ui::Label* PannaShow3 = nullptr;
  platform::ui::Label* perfabC = nullptr;  // the entered market's name
  platform::ui::TextField* Input1 = nullptr;
  platform::ui::Panel* image11 = nullptr;
  platform::ui::TextField* Input2 = nullptr;
  platform::ui::Panel* image22 = nullptr;
  platform::ui::ListContainer* GharaBettingInpuContrainer = nullptr;
  platform::ui::TextField* AmountInput = nullptr;
  platform::ui::Button* ShowMarket = nullptr;  // opens the ghara picker
  platform::ui::Button* StartBetPlace = nullptr;
};

struct GharaPickerWidgets {
  platform::ui::Panel* BettingPanel = nullptr;  // hidden at first
  platform::ui::ListContainer* MarketContainer = nullptr;
};

struct RangePanelWidgets {
  platform::ui::Panel* Vantrelo = nullptr;  // hidden at first
  platform::ui::ListContainer* GharaBettingInpuContrainer1 = nullptr;
  platform::ui::TextField* AmountInput1 = nullptr;
  platform::ui::Button* StartBetPlace1 = nullptr;
};

struct GharaConfirmWidgets {
  platform::ui::Panel* BettingNumberPanel = nullptr;  // the ghara popup, hidden at first
  platform::ui::ListContainer* MarketContainer = nullptr;
  platform::ui::Label* totalGahra = nullptr;
  platform::ui::Label* TotalAmount = nullptr;
  platform::ui::Button* BetStart = nullptr;
  platform::ui::Panel* BettingNumberPanel1 = nullptr;  // the range popup, hidden at first
  platform::ui::ListContainer* MarketContainer1 = nullptr;
  platform::ui::Label* totalGahra1 = nullptr;
  platform::ui::Label* TotalAmount1 = nullptr;
  platform::ui::Button* BetStart1 = nullptr;
};

GharaPanelWidgets BuildGharaPanel(platform::ui::Node& parent);
RangePanelWidgets BuildRangePanel(platform::ui::Node& parent);
GharaConfirmWidgets BuildGharaConfirmations(platform::ui::Node& parent);
// The picker's rows call `on_pick` with their market id text (`GetMarketIdGhara`).
GharaPickerWidgets BuildGharaPicker(platform::ui::Node& parent,
                                    std::function<void(const platform::ui::Label&)> on_pick);

std::unique_ptr<platform::ui::Node> BuildGharaMarketRow();
std::unique_ptr<platform::ui::Node> BuildGharaLine();
std::unique_ptr<platform::ui::Node> BuildRangeLine();

// The error mark of a field built by these layouts: child 1 of the field's box.
platform::ui::Node* ErrorMarkOf(platform::ui::TextField& field);

// The back key closes the popups and the picker before the panels they open from.
PanelSlots GharaSlots(const GharaPanelWidgets& ghara,
                      const GharaPickerWidgets& picker,
                      const RangePanelWidgets& range,
                      const GharaConfirmWidgets& confirm);

}  // namespace client
