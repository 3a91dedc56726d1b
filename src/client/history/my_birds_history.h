// The signed-in user's bets from "mybirds.php", a page at a time in the server's order,
// narrowed by the five filter toggles and the markets ticked in the filter. A lost bet
// shows its stake in red after "-", a won bet its winnings in green after "+". The spinner
// turns from the start of a load until its reply arrives, or the exchange fails.
//
//   screen.Attach<MyBirdsHistory>(context, widgets, spinner);
//   history.GetMarketId();  // the history entry of the side menu
//
// Threads: UI thread only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/history_records.h"
#include "client/foundation/page_cursor.h"
#include "client/history/bet_history_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

// What the history asks of the screen's loading spinner.
struct LoadingSpinner {
  std::function<void()> startAn;
  std::function<void()> EndAn;
};

class MyBirdsHistory : public platform::ui::Component {
 public:
  MyBirdsHistory(platform::ui::Screen& screen,
                 AppContext& context,
                 BetHistoryWidgets widgets,
                 LoadingSpinner spinner);

  void GetMarketIdFitter();
  void GetMarketId();
  void NextPage();
  void BackPage();
  void OnToggleChanged1(bool value) { toogle_[0] = value ? 1 : 0; }
  void OnToggleChanged2(bool value) { toogle_[1] = value ? 1 : 0; }
  void OnToggleChanged3(bool value) { toogle_[2] = value ? 1 : 0; }
  void OnToggleChanged4(bool value) { toogle_[3] = value ? 1 : 0; }
  void OnToggleChanged5(bool value) { toogle_[4] = value ? 1 : 0; }

  // The toggle part of the filter, and `query` with the market part appended.
  std::string mysqlQuery() const;
  std::string selectMarket(std::string query) const;
  platform::Task MarketLoadHostroy(std::string query);
  void MarketShow(const std::vector<MarketdataHistroy>& data);

  // Rebuilds the filter's market rows from the market cache, keeping the ticks of the
  // markets still listed.
  void ShowFilterMarkets();

  const PageCursor& pages() const { return pages_; }

  void Start() override;

 private:
  void Load();
  void HideNotice();

  AppContext& context_;
  BetHistoryWidgets widgets_;
  LoadingSpinner spinner_;
  PageCursor pages_;
  std::array<int, 5> toogle_{};  // toogle1 ... toogle5
};

}  // namespace client
