// Builds the market pickers from the market cache: the two add-market pickers of the main
// game and the special game's, the ghara picker, the special-range picker and the plain
// list, and prepares the ghara panel. Rows are numbered from 1 in cache order and that
// position stands for the market id. A picker marks the halves already in its selection
// list and the half being played, which cannot be tapped.
//
//   ShowMarketBettingPanel& pickers = screen.Attach<ShowMarketBettingPanel>(context, w, betting);
//   pickers.ShowMarket1();  // registers the entered half, then lists picker 1
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/market_records.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

class ManageBettingPanel;

// The pictures of a half button that is, or is not, in the selection.
inline constexpr char kSelectBtnPicture[] = "SelectBtn";
inline constexpr char kNotSelectBtnPicture[] = "NotSelectBtn";

// Positions of the text elements of a row that holds a market's name and id only (the
// special-range picker and the plain market list).
struct NameRowText {
  enum : std::size_t { kName, kId, kCount };
};

// Containers of pickers that are not on the screen are null and their builders add nothing.
struct MarketPickerWidgets {
  platform::ui::ListContainer* MarketContainer = nullptr;   // ghara picker
  platform::ui::ListContainer* MarketContainer1 = nullptr;  // add-market picker 1
  platform::ui::ListContainer* MarketContainer2 = nullptr;  // add-market picker 2
  platform::ui::ListContainer* MarketContainer3 = nullptr;  // special-range picker
  platform::ui::ListContainer* MarketContainer4 = nullptr;  // plain market list
  platform::ui::ListContainer* MarketContainer5 = nullptr;  // special-game add-market picker
  platform::ui::Panel* HideDropDown = nullptr;
  platform::ui::Label* perfabC = nullptr;
  platform::ui::TextField* Input1 = nullptr;
  platform::ui::TextField* Input2 = nullptr;
};

class ShowMarketBettingPanel : public platform::ui::Component {
 public:
  ShowMarketBettingPanel(platform::ui::Screen& screen,
                         AppContext& context,
                         MarketPickerWidgets widgets,
                         ManageBettingPanel& betting_panel);

  void ShowMarket();
  void ShowMarket1();
  void ShowMarket2();
  void ShowMarket3();
  void ShowMarket4();
  void ShowMarket5();
  void ShowInputValue();

  void MarketShow(const std::vector<Marketdata>& markets);
  void MarketShow1(const std::vector<Marketdata>& markets);
  void MarketShow2(const std::vector<Marketdata>& markets);
  void MarketShow3(const std::vector<Marketdata>& markets);
  void MarketShow4(const std::vector<Marketdata>& markets);
  void MarketShow5(const std::vector<Marketdata>& markets);

 private:
  std::vector<Marketdata> CachedMarkets() const;
  void RegisterCurrentHalf();
  // Picker rows of the add-market kind over `selection`.
  void AddMarketRows(platform::ui::ListContainer* container,
                     const std::vector<Marketdata>& markets,
                     std::span<const int> selection);
  // Rows holding the market's name and id only.
  void NameRows(platform::ui::ListContainer* container,
                const std::vector<Marketdata>& markets,
                int first,
                int last);

  AppContext& context_;
  MarketPickerWidgets widgets_;
  ManageBettingPanel& betting_panel_;
};

}  // namespace client
