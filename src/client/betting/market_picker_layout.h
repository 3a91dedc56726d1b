// The add-market panel of the main game: picker 1 (opened from the number grid) and picker
// 2 (opened from the digit panel) with the drop-down part shown for the sangam games, and
// the cancel and confirm buttons. A picker row holds the texts of PickerRowText: position,
// market name, market id, then its open-half button (picture and open time) and its
// close-half button (picture and close time).
//
//   AddMarketWidgets add = BuildAddMarketPanel(frame.Panels);
//   BindAddMarketRows(add, betting_panel, context.state);
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "client/foundation/run_state.h"
#include "client/betting/market_pickers.h"
#include "platform/ui/button.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

class GetSPacialGame;
class ManageBettingPanel;

// Positions of a picker row's text elements. The ghara picker's rows begin the same way.
struct PickerRowText {
  enum : std::size_t { kPosition, kMarketName, kMarketId, kOpenTime, kCloseTime, kCount };
};

struct AddMarketWidgets {
  platform::ui::Panel* addmarketPanel = nullptr;  // hidden at first
  platform::ui::Panel* Picker1 = nullptr;
  platform::ui::ListContainer* MarketContainer1 = nullptr;
  platform::ui::Panel* Picker2 = nullptr;
  platform::ui::ListContainer* MarketContainer2 = nullptr;
  platform::ui::Panel* HideDropDown = nullptr;
  platform::ui::Panel* Actions = nullptr;
  platform::ui::Button* CancelAddMarket = nullptr;
  platform::ui::Button* SubmitAddMarket = nullptr;
  // Picker 5, the special game's, with its own cancel and confirm buttons.
  platform::ui::Panel* Picker5 = nullptr;
  platform::ui::ListContainer* MarketContainer5 = nullptr;
  platform::ui::Panel* Actions5 = nullptr;
  platform::ui::Button* CancelAddMarket1 = nullptr;
  platform::ui::Button* SubmitAddMarket1 = nullptr;
};

AddMarketWidgets BuildAddMarketPanel(platform::ui::Node& parent);

// Shows the panel with picker `number` (1, 2 or 5) and hides the others; the confirm and cancel
// buttons close the panel after their own handlers.
void OpenAddMarketPicker(const AddMarketWidgets& add, int number);
void BindAddMarketPanel(const AddMarketWidgets& add);

// Gives both pickers their row template: each half button registers its half with
// `betting_panel`, then shows its selection from `state`.
void BindAddMarketRows(const AddMarketWidgets& add,
                       ManageBettingPanel& betting_panel,
                       const RunState& state);

std::unique_ptr<platform::ui::Node> BuildAddMarketRow(ManageBettingPanel& betting_panel,
                                                      const RunState& state);

// Gives picker 5 its row template: each half button toggles its half in the special game's
// selection, then shows whether that selection holds it.
void BindSpecialMarketRows(const AddMarketWidgets& add,
                           GetSPacialGame& special,
                           const RunState& state);

}  // namespace client
