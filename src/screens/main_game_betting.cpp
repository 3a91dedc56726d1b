#include "screens/main_game_betting.h"

#include "client/betting/betting_layout.h"
#include "client/betting/digit_panel_layout.h"
#include "client/betting/get_number.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/show_market_betting_panel.h"
#include "client/betting/market_picker_layout.h"
#include "client/betting/market_pickers.h"

namespace screens {

using namespace client;

MainGameBetting AttachMainGameBetting(platform::ui::Screen& screen,
                                      AppContext& context,
                                      platform::ui::Node& panels) {
  ManageBettingWidgets widgets;
  widgets.grid = BuildBettingGridPanel(panels);
  widgets.digits = BuildDigitPanel(panels);
  widgets.preview = BuildBetPreviewPanel(panels);
  const AddMarketWidgets add = BuildAddMarketPanel(panels);
  widgets.addmarketPanel = add.addmarketPanel;
  widgets.CancelAddMarket = add.CancelAddMarket;
  widgets.SubmitAddMarket = add.SubmitAddMarket;

  auto& betting_panel = screen.Attach<ManageBettingPanel>(context, widgets);
  auto& get_number = screen.Attach<GetNumber>(context, widgets.digits);
  auto& pickers = screen.Attach<ShowMarketBettingPanel>(
      context,
      MarketPickerWidgets{.MarketContainer1 = add.MarketContainer1,
                          .MarketContainer2 = add.MarketContainer2,
                          .HideDropDown = add.HideDropDown},
      betting_panel);

  BindAddMarketPanel(add);
  BindAddMarketRows(add, betting_panel, context.state);
  widgets.grid.ShowMarket1->clicked().Add([&pickers, add] {
    pickers.ShowMarket1();
    OpenAddMarketPicker(add, 1);
  });
  widgets.digits.ShowMarket2->clicked().Add([&pickers, add] {
    pickers.ShowMarket2();
    OpenAddMarketPicker(add, 2);
  });
  BindGeneratedRows(widgets.digits, [&context, &get_number](platform::ui::Label& position) {
    MarketPickers::FinalBettArray(position, context, get_number);
  });

  MainGameBetting parts;
  parts.panel = &betting_panel;
  parts.slots = {{{1, add.addmarketPanel},
                  {2, widgets.preview.BetArrayPanel},
                  {3, widgets.grid.BettingNumberPanel},
                  {4, widgets.digits.BettingAnkPanel}}};
  return parts;
}

}  // namespace screens
