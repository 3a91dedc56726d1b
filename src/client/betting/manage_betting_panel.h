// The main game's betting controller: switching to a game type from the menu (which panel
// opens, which table is current, which extra parts show), the number grid with its scroll
// lock, the open/close drop-downs, the bet's market selection and totals, the preview, the
// two ways of building bet lines (grid amounts, generated numbers) and the bet request to
// "betplace.php" with its reply.
//
//   ManageBettingPanel& betting = screen.Attach<ManageBettingPanel>(context, widgets);
//   betting.opencloseValue(1);  betting.getumber(3);  // market entry, then "Single Pana"
//
// While a bet request is in flight both submit buttons are busy (not interactive) and any
// further submit is ignored, so a second press cannot place the same bet twice; the next
// press after the reply works as before.
//
// Threads: UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "client/betting/bet_records.h"
#include "client/betting/betting_layout.h"
#include "client/betting/digit_panel_layout.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/app_context.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

// The panels and texts this controller drives. Panels of games that are not on the screen
// (ghara, range) may be null.
struct ManageBettingWidgets {
  BettingGridWidgets grid;
  BetPreviewWidgets preview;
  DigitPanelWidgets digits;
  platform::ui::Panel* addmarketPanel = nullptr;
  platform::ui::Button* CancelAddMarket = nullptr;
  platform::ui::Button* SubmitAddMarket = nullptr;
  platform::ui::Panel* JodiGhara = nullptr;
  platform::ui::Panel* Vantrelo = nullptr;
  platform::ui::Label* PannaShow3 = nullptr;
  platform::ui::TextField* HIdeInputB1 = nullptr;
};

class ManageBettingPanel : public platform::ui::Component {
 public:
  // `ResetGhara` clears the ghara bet on every game choice (the ghara game does it).
  ManageBettingPanel(platform::ui::Screen& screen,
                     AppContext& context,
                     ManageBettingWidgets widgets,
                     std::function<void()> ResetGhara = {});

  // Number entry.
  void opencloseValue(int value);
  void getumber(int value);
  void MarketShow(std::span<const int> data);
  void MarketPannaShow();
  void HideGharaInput();
  void resetOpen();
  void resetOpen1();
  void OnDropdownValueChange(int index);
  void OnDropdownValueChange1(int index);
  void OnScroll();
  void DisableInputFields();
  platform::Task HandleScrollEnd();
  void EnableInputFields();

  // The bet slip.
  void AddMarketBetting(int value, int open);
  // A market-half was entered: the selection starts again holding that half alone, so no
  // half of an earlier bet is charged with the next one.
  void StartSelection(int value, int open);
  void CancelAddMarket();
  void SubmitAddMarket();
  // Shows the totals; runs whenever one of their inputs changes.
  void ViewShowAmount();
  void ShowArrayBet();
  void showArraybet();
  void Submit();
  void betdata();
  void BettingArrayTo();
  platform::Task BetApi();

  // The code of the last menu choice, 0 before any (a code outside the catalogue included).
  int chosen_code() const { return chosen_code_; }
  std::span<const int> activearray() const { return activearray_; }
  bool ActivePanelOnOff() const { return ActivePanelOnOff_; }
  bool bet_in_flight() const { return bet_in_flight_; }
  const std::vector<BetNumber>& inputValuesWithIndex() const { return inputValuesWithIndex_; }

  void Start() override;
  void OnDestroy() override;

 private:
  // Marks the submit buttons busy for as long as it lives: made when a bet request starts,
  // gone on every way out of the request task (reply, failure, screen closed).
  class BetInFlight {
   public:
    explicit BetInFlight(ManageBettingPanel& panel);
    BetInFlight(const BetInFlight&) = delete;
    BetInFlight& operator=(const BetInFlight&) = delete;
    ~BetInFlight();

   private:
    ManageBettingPanel& panel_;
  };

  void ShowGame(const GameType& game);
  // The drop-downs show the half the next bet sends (the user's pick, else the half
  // entered), and only for games played on either half.
  void ShowHalfToBeSent();
  std::vector<std::string> GridAmountTexts() const;
  void SetSubmitBusy(bool busy);
  // The bet is accepted: the slip starts again on the entered market-half.
  void ResetAfterBet();

  AppContext& context_;
  ManageBettingWidgets widgets_;
  std::function<void()> ResetGhara_;
  int chosen_code_ = 0;
  std::span<const int> activearray_;
  NumberWriting zeronumber_ = NumberWriting::kPlain;
  bool ActivePanelOnOff_ = false;
  bool isScrolling_ = false;
  // Counts scroll movements; an end-of-scroll wait that is no longer the latest does nothing,
  // which is how a new movement cancels the pending one.
  int scroll_generation_ = 0;
  platform::ui::HandlerId scroll_handler_ = 0;
  int OpenClosee_ = 0;
  float betamount_ = 0;
  std::vector<BetNumber> inputValuesWithIndex_;
  bool bet_in_flight_ = false;
};

}  // namespace client
