/*
 * Builds the betting panels, then attaches the controllers that need their widgets, and last
 * connects the buttons and rows to those controllers. Number entry and the special games share one
 * add-market panel: its pickers 1 and 2 serve the grid and the digit panel, its picker 5 the
 * special games. The caller gets the main controller and the panels' places.
 */
#include "screens/main_game_betting.h"

#include "client/betting/betting_layout.h"
#include "client/betting/digit_panel_layout.h"
#include "client/betting/get_number.h"
#include "client/betting/get_s_pacial_game.h"
#include "client/betting/special_game_layout.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/market_picker_layout.h"
#include "client/betting/market_pickers.h"
#include "client/betting/show_market_betting_panel.h"

namespace screens {

MainGameBetting AttachMainGameBetting(platform::ui::Screen& screen,
                                      client::AppContext& context,
                                      platform::ui::Node& panels,
                                      const GharaEntry& ghara) {
  client::ManageBettingWidgets widgets;
  widgets.grid = client::BuildBettingGridPanel(panels);
  widgets.digits = client::BuildDigitPanel(panels);
  widgets.preview = client::BuildBetPreviewPanel(panels);
  // Kept whole as `add`, because its parts go to several owners: three widgets to the betting
  // panel, the containers to the pickers, and the rest to the handlers bound below.
  const client::AddMarketWidgets add = client::BuildAddMarketPanel(panels);
  widgets.addmarketPanel = add.addmarketPanel;
  widgets.CancelAddMarket = add.CancelAddMarket;
  widgets.SubmitAddMarket = add.SubmitAddMarket;
  widgets.JodiGhara = ghara.JodiGhara;
  widgets.Vantrelo = ghara.Vantrelo;
  widgets.PannaShow3 = ghara.PannaShow3;

  auto& betting_panel =
      screen.Attach<client::ManageBettingPanel>(context, widgets, ghara.ResetGhara);
  auto& get_number = screen.Attach<client::GetNumber>(context, widgets.digits);
  // Built inside the grid panel's widgets rather than under `panels`, so the grid must exist first
  // and the special games get no place of their own in the result.
  const client::SpecialGameWidgets special_widgets = client::BuildSpecialGamePanel(widgets.grid);
  auto& special = screen.Attach<client::GetSPacialGame>(context, special_widgets);
  // Comes after ManageBettingPanel, which it takes by reference. Containers 1, 2 and 5 belong to
  // the add-market panel, the other two to the ghara game; the initializers must stay in the
  // struct's declaration order.
  auto& pickers = screen.Attach<client::ShowMarketBettingPanel>(
      context,
      client::MarketPickerWidgets{.MarketContainer = ghara.MarketContainer,
                                  .MarketContainer1 = add.MarketContainer1,
                                  .MarketContainer2 = add.MarketContainer2,
                                  .MarketContainer3 = ghara.MarketContainer3,
                                  .MarketContainer5 = add.MarketContainer5,
                                  .HideDropDown = add.HideDropDown,
                                  .perfabC = ghara.perfabC,
                                  .Input1 = ghara.Input1,
                                  .Input2 = ghara.Input2},
      betting_panel);

  client::BindAddMarketPanel(add);
  client::BindAddMarketRows(add, betting_panel, context.state);
  // The handler outlives this function, so it copies the local `add`; `pickers` is a reference to
  // a component attached to the screen and may be captured as one. The number given to
  // OpenAddMarketPicker matches the ShowMarket call before it.
  widgets.grid.ShowMarket1->clicked().Add([&pickers, add] {
    pickers.ShowMarket1();
    client::OpenAddMarketPicker(add, 1);
  });
  widgets.digits.ShowMarket2->clicked().Add([&pickers, add] {
    pickers.ShowMarket2();
    client::OpenAddMarketPicker(add, 2);
  });
  client::BindSpecialMarketRows(add, special, context.state);
  client::BindSpecialRows(special_widgets, [&special](platform::ui::Label& number) {
    client::MarketPickers::DeletedBetEasy(number, special);
  });
  special_widgets.ShowMarket5->clicked().Add([&pickers, add] {
    pickers.ShowMarket5();
    client::OpenAddMarketPicker(add, 5);
  });
  // This second cancel and submit pair goes to the special games; the pair without the 1 was given
  // to ManageBettingPanel through `widgets`.
  add.CancelAddMarket1->clicked().Add([&special] { special.CancelAddMarket(); });
  add.SubmitAddMarket1->clicked().Add([&special] { special.SubmitAddMarket(); });
  // Holds the context by reference, so the context must outlive the digit panel's rows.
  client::BindGeneratedRows(widgets.digits, [&context, &get_number](platform::ui::Label& position) {
    client::MarketPickers::FinalBettArray(position, context, get_number);
  });

  using namespace client::panel_slot;
  return {.panel = &betting_panel,
          .slots = {{kAddMarket, add.addmarketPanel},
                    {kBetPreview, widgets.preview.BetArrayPanel},
                    {kBettingGrid, widgets.grid.BettingNumberPanel},
                    {kDigitPanel, widgets.digits.BettingAnkPanel}}};
}

}  // namespace screens
