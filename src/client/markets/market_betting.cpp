/*
 * Decides whether a market's half can still be entered and prepares the game menu for it.
 * OpenMaket records the market, looks it up in the stored market list, compares the half's time
 * with the clock and, if it is still ahead, shows the menu, trims its rows and starts a new
 * selection. OpenBattPanle later forwards the chosen game type. The selected market and half live
 * in the shared RunState, where other features can read them.
 */
#include "client/markets/market_betting.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "client/foundation/game_catalog.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/user_data_manager.h"
#include "client/markets/game_menu_layout.h"
#include "client/markets/get_market_id.h"
#include "client/foundation/market_records.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/screen.h"

namespace client {

MarketBetting::MarketBetting(platform::ui::Screen& screen,
                             AppContext& context,
                             MarketBettingWidgets widgets,
                             std::function<void(int)> getumber,
                             std::function<void(int market, int half)> start_selection)
    : Component(screen),
      context_(context),
      widgets_(widgets),
      getumber_(std::move(getumber)),
      start_selection_(std::move(start_selection)) {}

void MarketBetting::OpenMaket(int idd, int enter) {
  RunState& state = context_.state;
  // Set before any check, so it names the requested market even if that market is unknown or
  // closed. OpenMarketShow relies on it being set by then.
  state.SelectMarketl = idd;
  platform::LogInfo("SelectMarketl" + std::to_string(idd));
  const std::vector<Marketdata> markets = JsonHelper::FromJson<Marketdata>(state.MarketsData);
  const auto market = std::find_if(markets.begin(), markets.end(),
                                   [idd](const Marketdata& m) { return m.id == idd; });
  // An id missing from the list ends the entry silently: no error view, and the menu and
  // MarketType stay as they were.
  if (market == markets.end())
    return;
  const platform::LocalDateTime now = context_.clock.LocalNow();
  // Runs before the time check, so the name lines change even when the entry is then refused.
  ShowMarketName(market->marketname, enter);
  if (enter == 1) {
    if (platform::IsLaterToday(market->opentime, now)) {
      platform::LogInfo("market full open");
      widgets_.SelectMakretType->SetActive(true);
      // MarketType changes only once the half is accepted; a refused entry leaves the previous
      // value.
      state.MarketType = 1;
      OpenMarketShow();
      start_selection_(idd, enter);
    } else {
      platform::LogInfo("Market Closed");
      UserDataManager::ErrorView(context_, "Market Closed", 1);
    }
    return;
  }
  // Reached for any `enter` other than 1. MarketType becomes 2, while start_selection_ gets
  // `enter` unchanged.
  if (platform::IsLaterToday(market->closetime, now)) {
    platform::LogInfo("Market half open");
    widgets_.SelectMakretType->SetActive(true);
    OpenMarketHide();
    state.MarketType = 2;
    start_selection_(idd, enter);
  } else {
    UserDataManager::ErrorView(context_, "Market Closed", 1);
    platform::LogInfo("Market Closed");
  }
}

void MarketBetting::ShowMarketName(const std::string& name, int enter) {
  // The game panels' name lines belong to the betting panels; those not on the screen
  // are skipped.
  for (std::string_view label : {"Marketname1", "Marketname2", "Marketname3"}) {
    if (auto* text = screen().FindAs<platform::ui::Label>(label))
      text->SetText(name);
  }
  if (widgets_.Marketname4 != nullptr) {
    // For the name "Alpha" and enter 1 this gives "Alpha  (Open)", with two spaces: one added here
    // and one leading the suffix.
    widgets_.Marketname4->SetText(name + " " + (enter == 1 ? " (Open)" : " (Close)"));
  }
}

void MarketBetting::OpenMarketShow() {
  const int start = context_.prefs.GetInt(keys::kStart);
  platform::LogInfo(std::to_string(start));
  platform::ui::ListContainer& rows = *widgets_.PannaConatiner;
  // Every row is switched on first, because an earlier close-half entry may have hidden some and
  // OpenMarketHide never shows them again.
  for (std::size_t i = 0; i < rows.RowCount(); ++i)
    rows.Row(i)->SetActive(true);
  // Must follow the loop, which would otherwise switch this row back on. Row may give null, as
  // when the list has no such row. With 7 stored under kStart, the row shows for market 7 and is
  // hidden for market 3.
  if (platform::ui::Node* special = rows.Row(kSpecialRangeRow)) {
    special->SetActive(start == context_.state.SelectMarketl);
  }
}

// Only hides rows, choosing them by the code in their text and not by position. A row whose code
// cannot be read stays as it is.
void MarketBetting::OpenMarketHide() {
  platform::ui::ListContainer& rows = *widgets_.PannaConatiner;
  for (std::size_t i = 0; i < rows.RowCount(); ++i) {
    platform::ui::Node* row = rows.Row(i);
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    // Guards the kCode index below against a row with too few labels.
    if (texts.size() < GameMenuRowText::kCount)
      continue;
    const std::optional<int> code = GetMarketId::ReadId(*texts[GameMenuRowText::kCode]);
    if (!code)
      continue;
    platform::LogInfo(std::to_string(*code) + "tuev");
    if (!OfferedOnCloseHalf(*code))
      row->SetActive(false);
  }
}

void MarketBetting::OpenBattPanle(int valu) {
  getumber_(valu);
}

}  // namespace client
