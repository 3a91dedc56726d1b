#include "screens/lobby_screen.h"

#include <functional>
#include <vector>

#include "client/account/live_wallet.h"
#include "client/account/lobby_frame_layout.h"
#include "client/account/logout_manager.h"
#include "client/betting/manage_betting_panel.h"
#include "client/foundation/app_context.h"
#include "client/foundation/user_data_manager.h"
#include "client/history/gat_mail.h"
#include "client/history/image_slider.h"
#include "client/history/my_birds_history.h"
#include "client/markets/game_menu_layout.h"
#include "client/markets/calendar.h"
#include "client/markets/game_rules_fetcher.h"
#include "client/markets/get_market_id.h"
#include "screens/main_game_betting.h"
#include "client/markets/market_betting.h"
#include "client/markets/market_get.h"
#include "client/markets/market_list_layout.h"
#include "client/markets/panna_get_api.h"
#include "client/presentation/loading_animation.h"
#include "client/presentation/lobby_overlays_layout.h"
#include "client/presentation/move_panel_with_animation.h"
#include "client/presentation/popup_controller.h"
#include "client/presentation/scroller.h"
#include "platform/ui/screen.h"

namespace screens {

namespace {

using platform::ui::Button;
using platform::ui::Label;
using platform::ui::Panel;

Button& AddSideMenuEntry(Panel& menu, std::string name, std::string caption) {
  Button& button = menu.Add<Button>(std::move(name));
  button.SetLayout(platform::ui::LayoutHints{.style_class = "side-menu-entry"});
  button.Add<Label>(button.name() + "Caption", std::move(caption));
  return button;
}

}  // namespace

void BuildLobbyScreen(platform::ui::Screen& screen, client::AppContext& context) {
  const client::LobbyFrameWidgets frame = client::BuildLobbyFrame(screen);
  screen.Attach<client::UserDataManager>(context, frame.banner);

  // Panels of the stack: the home list first, so the opened panels draw above it.
  const client::MarketListWidgets lists = client::BuildMarketListPanels(*frame.Panels);
  const client::GameMenuWidgets menu = client::BuildGameMenuPanel(*frame.Panels);
  const client::CalendarWidgets chart = client::BuildCalendarPanel(*frame.Panels);
  const client::GameRulesWidgets rules = client::BuildGameRulesPanel(*frame.Panels);
  const client::InboxWidgets inbox = client::BuildInboxPanels(*frame.Panels);
  const client::BetHistoryWidgets bets = client::BuildBetHistoryPanels(*frame.Panels);
  const client::ExitPopupWidgets exit = client::BuildExitPopup(*frame.Panels);
  const client::LoadingOverlayWidgets loading = client::BuildLoadingOverlay(*frame.Panels);
  Button& open_charts = AddSideMenuEntry(*frame.SideMenu, "OpenChartList", "Charts");
  Button& open_rules = AddSideMenuEntry(*frame.SideMenu, "OpenRules", "Game Rules");
  Button& open_inbox = AddSideMenuEntry(*frame.SideMenu, "OpenInbox", "Inbox");
  Button& open_bets = AddSideMenuEntry(*frame.SideMenu, "OpenMyBirds", "Bet History");
  Button& logout = AddSideMenuEntry(*frame.SideMenu, "Logout", "Logout");

  const MainGameBetting main_game =
      AttachMainGameBetting(screen, context, *frame.Panels);
  client::ManageBettingPanel& betting_panel = *main_game.panel;
  // What crosses from the market list and the game menu into the betting panel.
  const std::function<void(int)> getumber = [&betting_panel](int code) {
    betting_panel.getumber(code);
  };
  const std::function<void(int)> record_half = [&betting_panel](int half) {
    betting_panel.opencloseValue(half);
  };
  auto& calendar = screen.Attach<client::Calendar>(context, chart);
  auto& rules_fetcher = screen.Attach<client::GameRulesFetcher>(context, rules);
  auto& mail = screen.Attach<client::GatMail>(context, inbox);
  auto& bet_history = screen.Attach<client::MyBirdsHistory>(
      context, bets,
      client::LoadingSpinner{.startAn =
                                 [&screen] {
                                   if (auto* spinner = screen.FindComponent<client::LoadingAnimation>())
                                     spinner->startAn();
                                 },
                             .EndAn =
                                 [&screen] {
                                   if (auto* spinner = screen.FindComponent<client::LoadingAnimation>())
                                     spinner->EndAn();
                                 }});
  client::BindMailRows(inbox, [&mail](const Label& id) {
    client::GetMarketId::getmailId(id, [&mail](int mail_id) { mail.OpneMail(mail_id); });
  });
  auto& market_betting = screen.Attach<client::MarketBetting>(
      context, client::MarketBettingWidgets{menu.SelectMakretType, menu.Container, menu.Marketname4},
      getumber);
  client::BindMarketRows(
      lists, {.open = [&market_betting, record_half](const Label& id) {
                client::GetMarketId::OpenMaketOpen(id, market_betting, record_half);
              },
              .close = [&market_betting, record_half](const Label& id) {
                client::GetMarketId::OpenMaketClose(id, market_betting, record_half);
              },
              .chart = [&calendar](const Label& id) {
                client::GetMarketId::CalendarIdd(id,
                                                 [&calendar](int market) { calendar.getCalendarId(market); });
              }});
  client::BindGameMenuRows(
      menu, [getumber](const Label& code) { client::GetMarketId::PannanIdd(code, getumber); });
  screen.Attach<client::MarketGet>(context, lists);
  screen.Attach<client::ImageSlider>(context, client::BuildImageSlider(*lists.SliderPlace));
  screen.Attach<client::PannaGetAPi>(context, menu.Container, client::GameMenuIcons());

  client::LobbyReloads reloads{
      .market_list =
          [&screen] {
            if (auto* markets = screen.FindComponent<client::MarketGet>()) markets->CallPUI();
          },
      .game_menu =
          [&screen] {
            if (auto* panna = screen.FindComponent<client::PannaGetAPi>()) panna->CallPUI();
          }};
  screen.Attach<client::LiveWallet>(
      context,
      client::LiveWalletWidgets{frame.RotateImage, frame.Image, frame.Model, frame.BetText,
                                frame.WinText, frame.ProfitText, frame.MatketName},
      std::move(reloads));
  screen.Attach<client::LogoutManager>(context, &logout);

  // Every panel the back key closes, at the place its feature gives it.
  client::PanelSlots slots;
  for (const client::PanelSlots& feature :
       {exit.slots(), frame.slots(), menu.slots(), lists.slots(), chart.slots(), rules.slots(),
        inbox.slots(), bets.slots(), main_game.slots}) {
    slots.insert(slots.end(), feature.begin(), feature.end());
  }
  auto& popups =
      screen.Attach<client::PopupController>(client::PanelsByPlace(slots), exit.ExitPopup);
  exit.exitGame->clicked().Add([&popups] { popups.exitGame(); });

  // The side panel slides out when one of its entries opens a panel, and is back in place
  // whenever it is opened again.
  auto& side_motion = screen.Attach<client::MovePanelWithAnimation>(frame.SidePanel);
  side_motion.delay = 0;
  side_motion.animationDuration = 0.25f;
  Panel* side = frame.SidePanel;
  frame.OpenSidePanel->clicked().Add([side] { side->SetOffset({0, 0}); });
  Panel* charts = lists.ChartListPanel;
  open_charts.clicked().Add([&popups, charts] { popups.ModelOpenSilder(*charts); });
  open_rules.clicked().Add([&popups, &rules_fetcher, panel = rules.RulesPanel] {
    popups.ModelOpenSilder(*panel);
    rules_fetcher.LoadRules();
  });
  open_inbox.clicked().Add([&popups, &mail, panel = inbox.InboxPanel] {
    popups.ModelOpenSilder(*panel);
    mail.LoadMail();
  });
  open_bets.clicked().Add([&popups, &bet_history, panel = bets.MyBirdsPanel] {
    popups.ModelOpenSilder(*panel);
    bet_history.ShowFilterMarkets();
    bet_history.GetMarketId();
  });

  screen.Attach<client::LoadingAnimation>(context, loading.loadingImage, loading.ActivePanel);
  screen.Attach<client::Scroller>();
}

}  // namespace screens
