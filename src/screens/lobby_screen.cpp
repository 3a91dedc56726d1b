/*
 * Assembles the Lobby screen: it builds the panels, attaches a controller for each feature and
 * joins the features with callbacks. Taps on market and game menu rows flow through these
 * callbacks into the betting panel, while reloads find their controllers on the screen when
 * called. The order of the steps matters: a controller that others capture by reference is
 * attached before them, the popup controller waits for the collected panel slots, and the language
 * switch comes after all the panels. Callbacks outlive this function, so they capture attached
 * controllers or copied values, not the local widget structs.
 */
#include "screens/lobby_screen.h"

#include <functional>
#include <utility>
#include <vector>

#include "client/account/add_bank.h"
#include "client/account/change_password.h"
#include "client/account/live_wallet.h"
#include "client/account/lobby_frame_layout.h"
#include "client/account/logout_manager.h"
#include "client/account/profile_update.h"
#include "client/account/settings_layout.h"
#include "client/betting/manage_betting_panel.h"
#include "client/foundation/app_context.h"
#include "client/foundation/side_menu.h"
#include "client/foundation/user_data_manager.h"
#include "client/markets/game_menu_layout.h"
#include "client/markets/calendar.h"
#include "client/markets/get_market_id.h"
#include "client/markets/market_betting.h"
#include "client/markets/market_get.h"
#include "client/markets/market_list_layout.h"
#include "client/markets/panna_get_api.h"
#include "client/presentation/hindi_text_fix.h"
#include "client/presentation/language_switch_layout.h"
#include "client/presentation/loading_animation.h"
#include "client/presentation/marquee_text.h"
#include "client/presentation/lobby_overlays_layout.h"
#include "client/presentation/move_panel_with_animation.h"
#include "client/presentation/popup_controller.h"
#include "client/presentation/scroller.h"
#include "client/presentation/simple_translator.h"
#include "platform/ui/screen.h"
#include "screens/ghara_game.h"
#include "screens/main_game_betting.h"
#include "screens/payments_on_lobby.h"
#include "screens/screen_texts.h"
#include "screens/side_menu_lists.h"

namespace screens {

namespace {

using platform::ui::Button;
using platform::ui::Label;
using platform::ui::Panel;

}  // namespace

void BuildLobbyScreen(platform::ui::Screen& screen, client::AppContext& context) {
  const client::LobbyFrameWidgets frame = client::BuildLobbyFrame(screen);
  screen.Attach<client::UserDataManager>(context, frame.banner);

  // Panels of the stack: the home list first, so the opened panels draw above it.
  const client::MarketListWidgets lists = client::BuildMarketListPanels(*frame.Panels);
  const client::GameMenuWidgets menu = client::BuildGameMenuPanel(*frame.Panels);
  const PaymentsOnLobby payments = AttachPayments(screen, context, *frame.Panels);
  const client::SettingsWidgets settings = client::BuildSettingsPanel(*frame.Panels);
  const client::PayoutWidgets payout = client::BuildPayoutPanel(*frame.Panels);
  // The side menu's entries that open a panel; each takes its place in the menu's order.
  Panel& side_menu_panel = *frame.SideMenu;
  // Begins as a copy of the payments entries, to which the three below are added. The last field
  // is an optional callback run after the panel opens; null means there is nothing more to do.
  std::vector<SideMenuTarget> side_menu = payments.menu;
  side_menu.push_back({std::string(client::side_menu::kSettings), "Profile and password",
                       settings.SettingsPanel, nullptr});
  side_menu.push_back({std::string(client::side_menu::kPayoutDetails), "Payout details",
                       payout.PayoutPanel, nullptr});
  side_menu.push_back({std::string(client::side_menu::kCharts), "Charts", lists.ChartListPanel,
                       nullptr});
  // The buttons are made here, but their clicks are connected near the end, once the popup
  // controller exists. Until then side_entries[k] must stay the button of side_menu[k], so neither
  // list may be reordered or shortened on its own.
  std::vector<Button*> side_entries;
  for (const SideMenuTarget& target : side_menu) {
    side_entries.push_back(
        &client::AddSideMenuEntry(side_menu_panel, target.name, target.caption));
  }
  const SideMenuLists side_lists = AttachSideMenuLists(screen, context, frame, lists);
  const client::ExitPopupWidgets exit = client::BuildExitPopup(*frame.Panels);
  const client::LoadingOverlayWidgets loading = client::BuildLoadingOverlay(*frame.Panels);
  Button& logout =
      client::AddSideMenuEntry(side_menu_panel, client::side_menu::kLogout, "Logout");

  // Ghara comes before the main game because its entry is an argument there. In the other
  // direction the ghara hooks search the screen when called, which is what lets the two refer to
  // each other.
  const GharaGame ghara = AttachGharaGame(screen, context, *frame.Panels);
  const MainGameBetting main_game =
      AttachMainGameBetting(screen, context, *frame.Panels, ghara.entry);
  // The lambdas below capture this reference. It names the attached controller and not the local
  // `main_game`, so it stays usable after this function returns, for as long as the screen keeps
  // the controller.
  client::ManageBettingPanel& betting_panel = *main_game.panel;
  // What crosses from the market list and the game menu into the betting panel.
  const std::function<void(int)> getumber = [&betting_panel](int code) {
    betting_panel.getumber(code);
  };
  const std::function<void(int)> record_half = [&betting_panel](int half) {
    betting_panel.opencloseValue(half);
  };
  // Attached before the rows are bound, since their open and close handlers capture it by
  // reference. It receives the same `getumber` callback as the game menu rows, so codes from both
  // places enter the betting panel through one method.
  auto& market_betting = screen.Attach<client::MarketBetting>(
      context,
      client::MarketBettingWidgets{menu.SelectMakretType, menu.Container, menu.Marketname4},
      getumber,
      [&betting_panel](int market, int half) { betting_panel.StartSelection(market, half); });
  // Open and close differ only in the GetMarketId function they call; both pass the tapped row's
  // id label, the betting controller and `record_half`, through which the half reaches the betting
  // panel.
  client::BindMarketRows(
      lists, {.open = [&market_betting, record_half](const Label& id) {
                client::GetMarketId::OpenMaketOpen(id, market_betting, record_half);
              },
              .close = [&market_betting, record_half](const Label& id) {
                client::GetMarketId::OpenMaketClose(id, market_betting, record_half);
              },
              .chart = [calendar = side_lists.calendar](const Label& id) {
                // The init-capture copies the calendar pointer out of `side_lists`, so the handler
                // does not depend on that local struct.
                client::GetMarketId::CalendarIdd(
                    id, [calendar](int market) { calendar->getCalendarId(market); });
              }});
  client::BindGameMenuRows(
      menu, [getumber](const Label& code) { client::GetMarketId::PannanIdd(code, getumber); });
  screen.Attach<client::MarketGet>(context, lists);
  screen.Attach<client::PannaGetAPi>(context, menu.Container, client::GameMenuIcons());

  // Each reload searches for its controller when it runs, so the wallet needs no reference to
  // either one, and a reload without its controller does nothing.
  client::LobbyReloads reloads{.market_list =
                                   [&screen] {
                                     if (auto* markets = screen.FindComponent<client::MarketGet>())
                                       markets->CallPUI();
                                   },
                               .game_menu =
                                   [&screen] {
                                     if (auto* panna = screen.FindComponent<client::PannaGetAPi>())
                                       panna->CallPUI();
                                   }};
  screen.Attach<client::LiveWallet>(
      context,
      client::LiveWalletWidgets{frame.RotateImage, frame.Image, frame.Model, frame.BetText,
                                frame.WinText, frame.ProfitText, frame.MatketName},
      std::move(reloads));
  screen.Attach<client::LogoutManager>(context, &logout);
  // After the user data, which puts the stored news line into the label.
  screen.Attach<client::MarqueeText>(context, frame.Marquee);
  screen.Attach<client::HindiTextFix>(payout.DetailsHeading, "Noto Sans Devanagari");
  screen.Attach<client::ChangePassword>(context, settings.OldPasswrod, settings.NewPasswrod,
                                        settings.PasswrodChange);
  screen.Attach<client::AddBank>(context, payout);
  screen.Attach<client::ProfileUpdate>(context, settings.profileImage, frame.profileImage1,
                                       settings.OpenGallery);

  // Every panel the back key closes, at the place its feature gives it.
  client::PanelSlots slots;
  for (const client::PanelSlots& feature :
       {exit.slots(), frame.slots(), menu.slots(), lists.slots(), side_lists.slots,
        main_game.slots, payments.slots, settings.slots(), payout.slots()}) {
    slots.insert(slots.end(), feature.begin(), feature.end());
  }
  // By now the slots are gathered, and the result is kept by reference for the exit button and the
  // side menu handlers. Code wired earlier, such as the ghara popup hook, finds this controller by
  // its type when called.
  auto& popups =
      screen.Attach<client::PopupController>(client::PanelsByPlace(slots), exit.ExitPopup);
  exit.exitGame->clicked().Add([&popups] { popups.exitGame(); });

  // The side panel slides out when one of its entries opens a panel, and is back in place
  // whenever it is opened again.
  auto& side_motion = screen.Attach<client::MovePanelWithAnimation>(frame.SidePanel);
  side_motion.delay = 0;
  side_motion.animationDuration = 0.25f;
  Panel* side = frame.SidePanel;
  // This handler only returns the offset to zero. The pointer is copied into `side` so that the
  // lambda does not hold on to `frame`.
  frame.OpenSidePanel->clicked().Add([side] { side->SetOffset({0, 0}); });
  for (std::size_t k = 0; k < side_menu.size(); ++k) {
    // Each handler owns a copy of its target, because `side_menu` ends with this function. The
    // panel is opened first and `opened` runs second, so a callback that fills the panel acts
    // after the popup controller has been told of it. The panel pointer is dereferenced unchecked,
    // so each target must have one.
    side_entries[k]->clicked().Add([&popups, target = side_menu[k]] {
      popups.ModelOpenSilder(*target.panel);
      if (target.opened)
        target.opened();
    });
  }

  screen.Attach<client::LoadingAnimation>(context, loading.loadingImage, loading.ActivePanel);
  screen.Attach<client::Scroller>();

  // Last, once every panel is built: the switch covers every fixed text of the screen.
  client::LanguageSwitchWidgets language =
      client::BuildLanguageSwitch(client::side_menu::kLanguage);
  // Only the row is moved out; the rest of `language` is still used below for the button and the
  // binding. Placing the row before the entries are made means it already belongs to the screen
  // when LanguageEntries is given that screen.
  client::PlaceInSideMenu(side_menu_panel, std::move(language.row));
  auto& translator = screen.Attach<client::SimpleTranslator>(
      client::LanguageEntries(screen, LobbyTexts()), language.HindiBtn);
  // Comes last because it needs both the finished switch and the attached translator.
  client::BindLanguageSwitch(language, translator);
}

}  // namespace screens
