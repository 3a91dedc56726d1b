// The markets added to a ghara bet: a tap on a ghara picker row adds that market once to
// the run's `marketIdd` and gives it a row with its two number fields on the ghara panel;
// `ResetGhara` clears the bet on every game choice and after an accepted bet.
//
//   BettingManagerGhara& manager = screen.Attach<BettingManagerGhara>(context, w, prepare);
//   manager.GetMarketIdD(5);  // market 5 gets a row
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <string>

#include "client/foundation/app_context.h"
#include "platform/ui/component.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

struct BettingManagerGharaWidgets {
  platform::ui::ListContainer* GharaBettingInpuContrainer = nullptr;
  platform::ui::Panel* BettingPanel = nullptr;   // the ghara picker
  platform::ui::Panel* BettingPanel1 = nullptr;  // the range confirmation
  platform::ui::Panel* FinalPopup1 = nullptr;    // the ghara confirmation
  platform::ui::TextField* AmountInput = nullptr;
  platform::ui::TextField* AmountInput1 = nullptr;
};

class BettingManagerGhara : public platform::ui::Component {
 public:
  // `ShowInputValue` shows the entered market's name on the ghara panel and empties its
  // two number fields (the market pickers do it).
  BettingManagerGhara(platform::ui::Screen& screen,
                      AppContext& context,
                      BettingManagerGharaWidgets widgets,
                      std::function<void()> ShowInputValue);

  void GetMarketIdD(int value);
  void MarketShow(const std::string& name, int idd);
  void ResetGhara();

 private:
  AppContext& context_;
  BettingManagerGharaWidgets widgets_;
  std::function<void()> ShowInputValue_;
};

}  // namespace client
