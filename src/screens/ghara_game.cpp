/*
 * Builds the ghara, range, picker and confirmation panels under one node, attaches their
 * controllers to the screen and returns what other features need to reach them. Calls to the
 * market pickers and the popup controller look their target up on the screen at each call, so
 * those may be attached later and a missing one is skipped. The betting manager is passed by
 * reference instead, so it has to be attached before GharaBetting.
 */
#include "screens/ghara_game.h"

#include "client/betting/show_market_betting_panel.h"
#include "client/foundation/whole_number.h"
#include "client/ghara/betting_manager_ghara.h"
#include "client/ghara/ghara_betting.h"
#include "client/ghara/ghara_layout.h"
#include "client/ghara/input1_digit.h"
#include "client/presentation/popup_controller.h"

namespace screens {

GharaGame AttachGharaGame(platform::ui::Screen& screen,
                          client::AppContext& context,
                          platform::ui::Node& panels) {
  const client::GharaPanelWidgets ghara = client::BuildGharaPanel(panels);
  const client::RangePanelWidgets range = client::BuildRangePanel(panels);
  const client::GharaPickerWidgets picker =
      client::BuildGharaPicker(panels, [&screen](const platform::ui::Label& id) {
        // GetMarketIdGhara: the row's id names the market to add.
        const std::optional<int> market = client::ReadWholeNumber(id.text());
        // The picker is built before the manager is attached, so the tap has to look it up. An id
        // that does not read as a whole number makes the tap do nothing.
        auto* manager = screen.FindComponent<client::BettingManagerGhara>();
        if (market && manager != nullptr)
          manager->GetMarketIdD(*market);
      });
  const client::GharaConfirmWidgets confirm = client::BuildGharaConfirmations(panels);

  // The pickers are found when called, so their controller may be attached later.
  auto pickers = [&screen] { return screen.FindComponent<client::ShowMarketBettingPanel>(); };
  // The manager and GharaBetting each get a copy of this hook. It captures the lookup rather than
  // a controller, so it holds no pointer that could be null at this point.
  auto show_input_value = [pickers] {
    if (auto* found = pickers())
      found->ShowInputValue();
  };
  client::BettingManagerGhara* manager = &screen.Attach<client::BettingManagerGhara>(
      context,
      client::BettingManagerGharaWidgets{ghara.GharaBettingInpuContrainer, picker.BettingPanel,
                                         confirm.BettingNumberPanel1, confirm.BettingNumberPanel,
                                         ghara.AmountInput, range.AmountInput1},
      show_input_value);
  screen.Attach<client::GharaBetting>(
      context, client::GharaBettingWidgets{ghara, range, confirm},
      client::GharaHooks{.ShowInputValue = show_input_value,
                         .ShowMarket3 =
                             [pickers] {
                               if (auto* found = pickers())
                                 found->ShowMarket3();
                             },
                         .ModelOpenLobby =
                             [&screen](platform::ui::Panel& popup) {
                               if (auto* popups = screen.FindComponent<client::PopupController>())
                                 popups->ModelOpenLobby(popup);
                             }},
      *manager);
  screen.Attach<client::Input1Digit>(context, ghara.Input1, ghara.Input2);
  // A plain pointer for the handler to copy; `picker` itself is a local and is gone by the time of
  // a click.
  platform::ui::Panel* picker_panel = picker.BettingPanel;
  ghara.ShowMarket->clicked().Add([pickers, picker_panel] {
    if (auto* found = pickers())
      found->ShowMarket();
    // Runs whether or not a controller was found, and after ShowMarket when there is one.
    picker_panel->SetActive(true);
  });

  // ResetGhara keeps a copy of the manager's pointer, so it may be called only while the screen
  // still holds that manager.
  return {.entry = {.JodiGhara = ghara.JodiGhara,
                    .Vantrelo = range.Vantrelo,
                    .PannaShow3 = ghara.PannaShow3,
                    .MarketContainer = picker.MarketContainer,
                    .MarketContainer3 = range.GharaBettingInpuContrainer1,
                    .perfabC = ghara.perfabC,
                    .Input1 = ghara.Input1,
                    .Input2 = ghara.Input2,
                    .ResetGhara = [manager] { manager->ResetGhara(); }},
          .slots = client::GharaSlots(ghara, picker, range, confirm)};
}

}  // namespace screens
