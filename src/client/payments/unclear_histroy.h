// The popup of the user's unclear bet lines on one market, from "UnclearHistroy.php", and
// the list of the day's markets that opens it (from the run's market cache). A refused or
// empty answer shows the server's message instead of rows.
//
//   auto& history = screen.Attach<UnclearHistroy>(context, widgets);
//   history.ListMarkets();    // when the unclear wallet's panel opens
//   history.GetMarketId(3);   // a market row's button
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/history_records.h"
#include "client/payments/unclear_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class UnclearHistroy : public platform::ui::Component {
 public:
  UnclearHistroy(platform::ui::Screen& screen, AppContext& context, UnclearWidgets widgets);

  // Opens the popup and loads the lines of market `idd`.
  void GetMarketId(int idd);
  platform::Task MarketLoadHostroy(int idd);
  // Replaces the popup's rows with one per line.
  void MarketShow(const std::vector<MarketdataHistroy>& data);
  // Hides the popup.
  void PopupHide();
  // Rebuilds the market rows from the last market list the Lobby loaded.
  void ListMarkets();

  void Start() override;

  // The game-type labels by code: entry k - 1 is the label of code k.
  const std::vector<std::string> PannaName;

 private:
  AppContext& context_;
  UnclearWidgets widgets_;
};

}  // namespace client
