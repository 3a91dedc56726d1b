/*
 * Sets up the lists in three steps: the panels, their controllers, then the menu entries and rows
 * that call the controllers. Each panel's widgets pass through one SlotCollector, whose places go
 * back to the caller. The popup controller and the spinner do not exist yet at this point, so the
 * handlers look them up on the screen when they run.
 */
#include "screens/side_menu_lists.h"

#include <functional>
#include <string>
#include <utility>

#include "client/foundation/side_menu.h"
#include "client/history/gat_mail.h"
#include "client/history/image_slider.h"
#include "client/history/my_birds_history.h"
#include "client/markets/calendar.h"
#include "client/markets/game_rules_fetcher.h"
#include "client/markets/get_market_id.h"
#include "client/presentation/loading_animation.h"
#include "client/presentation/popup_controller.h"
#include "screens/slot_collector.h"

namespace screens {

namespace {

using platform::ui::Button;
using platform::ui::Label;
using platform::ui::Panel;
using platform::ui::Screen;

// A side-menu entry that slides the side panel aside, shows `panel` and then loads it.
void AddEntry(Screen& screen,
              Panel& menu,
              std::string name,
              std::string caption,
              Panel* panel,
              std::function<void()> load) {
  // `panel` is kept as a raw pointer and dereferenced on the tap, so it must not be null and must
  // live as long as the entry.
  Button& entry = client::AddSideMenuEntry(menu, std::move(name), std::move(caption));
  // The popup controller is attached after the panels it lists, so it is found on the tap.
  entry.clicked().Add([&screen, panel, load = std::move(load)] {
    if (auto* popups = screen.FindComponent<client::PopupController>())
      popups->ModelOpenSilder(*panel);
    // Runs after the panel has been asked to open, and also when no popup controller was found.
    load();
  });
}

// The bet history's use of the screen's loading spinner, attached after it.
client::LoadingSpinner ScreenSpinner(Screen& screen) {
  // Both callbacks search for the spinner at each call and do nothing when there is none, so the
  // bet history works without one.
  return {.startAn =
              [&screen] {
                if (auto* spinner = screen.FindComponent<client::LoadingAnimation>())
                  spinner->startAn();
              },
          .EndAn =
              [&screen] {
                if (auto* spinner = screen.FindComponent<client::LoadingAnimation>())
                  spinner->EndAn();
              }};
}

}  // namespace

SideMenuLists AttachSideMenuLists(Screen& screen,
                                  client::AppContext& context,
                                  const client::LobbyFrameWidgets& frame,
                                  const client::MarketListWidgets& lists) {
  platform::ui::Node& panels = *frame.Panels;
  SlotCollector places;
  // Wrap each new panel's builder in places.Add as here; a panel built without it would be absent
  // from the returned slots.
  const client::CalendarWidgets chart = places.Add(client::BuildCalendarPanel(panels));
  const client::GameRulesWidgets rules = places.Add(client::BuildGameRulesPanel(panels));
  const client::InboxWidgets inbox = places.Add(client::BuildInboxPanels(panels));
  const client::BetHistoryWidgets bets = places.Add(client::BuildBetHistoryPanels(panels));

  auto& calendar = screen.Attach<client::Calendar>(context, chart);
  auto& rules_fetcher = screen.Attach<client::GameRulesFetcher>(context, rules);
  auto& mail = screen.Attach<client::GatMail>(context, inbox);
  auto& bet_history = screen.Attach<client::MyBirdsHistory>(context, bets, ScreenSpinner(screen));
  // The slider goes into the market list's own place, not the panel stack, so it has no slot.
  // SliderPlace must not be null.
  screen.Attach<client::ImageSlider>(context, client::BuildImageSlider(*lists.SliderPlace));

  // The row's label is turned into an int id by getmailId, which passes it to the mail controller.
  client::BindMailRows(inbox, [&mail](const Label& id) {
    client::GetMarketId::getmailId(id, [&mail](int mail_id) { mail.OpneMail(mail_id); });
  });
  Panel& menu = *frame.SideMenu;
  // The entries appear in the order of these calls. The chart gets none: it is reached through the
  // returned calendar.
  AddEntry(screen, menu, std::string(client::side_menu::kRules), "Game Rules", rules.RulesPanel,
           [&rules_fetcher] { rules_fetcher.LoadRules(); });
  AddEntry(screen, menu, std::string(client::side_menu::kInbox), "Inbox", inbox.InboxPanel,
           [&mail] { mail.LoadMail(); });
  AddEntry(screen, menu, std::string(client::side_menu::kBetHistory), "Bet History",
           bets.MyBirdsPanel, [&bet_history] {
             // Two loads for one panel: the filter's markets are asked for first, then the history
             // itself.
             bet_history.ShowFilterMarkets();
             bet_history.GetMarketId();
           });

  // Copies the slots out, since `places` ends with this function; `calendar` stays with the screen
  // and the caller must not delete it.
  return {.calendar = &calendar, .slots = places.slots()};
}

}  // namespace screens
