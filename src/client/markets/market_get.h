// Loads the day's markets from "market.php", keeps the raw reply as the run's market cache
// (every other reader decodes it again) and rebuilds the market list, with a countdown on
// every row, and the chart list.
//
//   screen.Attach<MarketGet>(context, lists);  // loads once when the Lobby opens
//   market_get.CallPUI();                     // a reload, from the wallet refresh
//
// Threads: UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/markets/countimer.h"
#include "client/markets/market_list_layout.h"
#include "client/foundation/market_records.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class MarketGet : public platform::ui::Component {
 public:
  MarketGet(platform::ui::Screen& screen, AppContext& context, MarketListWidgets lists);
  ~MarketGet() override;

  // Starts another load; the one that finishes last wins.
  void CallPUI();
  platform::Task MarketLoad();
  void MarketShow(const std::vector<Marketdata>& data);
  void ChartShow(const std::vector<Marketdata>& data);

  void Start() override;

 private:
  AppContext& context_;
  MarketListWidgets lists_;
  // One per market row, in row order; cleared before the rows are removed.
  std::vector<std::unique_ptr<Countimer>> timers_;
};

// "Market open" while the close time of today is later than `now`, "Market Closed" once it
// is not, "Invalid closetime" when the text is no time of day.
std::string MarketStatus(const std::string& closetime, const platform::LocalDateTime& now);

}  // namespace client
