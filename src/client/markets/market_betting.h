// Entering a market for one of its halves: checks the half's time against the clock,
// records the selection and opens the game menu, trimmed for the close half. Choosing a
// game type then hands over to the betting panel through the `getumber` callback.
//
//   betting.OpenMaket(3, 1);   // market 3, open half
//   betting.OpenBattPanle(3);  // game type 3 from the menu
//
// Threads: UI thread only.
#pragma once

#include <functional>

#include "client/foundation/app_context.h"
#include "client/foundation/game_catalog.h"
#include "platform/ui/component.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"

namespace client {

struct MarketBettingWidgets {
  platform::ui::Panel* SelectMakretType = nullptr;        // the game menu panel
  platform::ui::ListContainer* PannaConatiner = nullptr;  // the menu rows
  platform::ui::Label* Marketname4 = nullptr;
};

class MarketBetting : public platform::ui::Component {
 public:
  // The menu row at this position, the range game's in the menu's code order, is offered
  // only on the open half of the market whose id the sign-in record stores under "start".
  static constexpr int kSpecialRangeRow = game_code::kVantrelo - game_code::kFirst;

  MarketBetting(platform::ui::Screen& screen,
                AppContext& context,
                MarketBettingWidgets widgets,
                std::function<void(int)> getumber,
                std::function<void(int market, int half)> start_selection);

  // `enter` 1 asks for the open half, anything else for the close half.
  void OpenMaket(int idd, int enter);
  void OpenMarketShow();
  void OpenMarketHide();
  void OpenBattPanle(int valu);

 private:
  void ShowMarketName(const std::string& name, int enter);

  AppContext& context_;
  MarketBettingWidgets widgets_;
  std::function<void(int)> getumber_;
  // Called when a market-half is entered: the bet's market selection starts again with it.
  std::function<void(int market, int half)> start_selection_;
};

}  // namespace client
