// The ghara and range bets from the place button to the reply: the checks of the entered
// market's pair and of every market row (error marks beside the failing fields), the
// amount gates, the confirmation popups with their lines and totals, and the one request
// to "gharabetting.php". The total a popup shows is the amount its confirm sends.
//
//   GharaBetting& ghara = screen.Attach<GharaBetting>(context, widgets, hooks);
//   ghara.StartBetPlace();  // checks, then the popup; its confirm runs BetStart()
//
// While a bet is in flight both confirm buttons are busy and a further confirm sends
// nothing; the next press after the reply works as before.
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/user_data_manager.h"
#include "client/ghara/ghara_layout.h"
#include "client/ghara/ghara_records.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class BettingManagerGhara;

struct GharaBettingWidgets {
  GharaPanelWidgets ghara;
  RangePanelWidgets range;
  GharaConfirmWidgets confirm;
};

// What ghara betting asks of the other features, wired by the Lobby screen.
struct GharaHooks {
  std::function<void()> ShowInputValue;  // the ghara panel shows the entered market again
  std::function<void()> ShowMarket3;     // the range rows are built again, their fields empty
  std::function<void(platform::ui::Panel&)> ModelOpenLobby;  // opens a popup
};

class GharaBetting : public platform::ui::Component {
 public:
  GharaBetting(platform::ui::Screen& screen,
               AppContext& context,
               GharaBettingWidgets widgets,
               GharaHooks hooks,
               BettingManagerGhara& manager);

  bool Chaectdf();
  void StartBetPlace();
  void StartBetPlace1();
  void BettingStartAPi();
  void VantreloBet();
  void TotalBetting();
  void TotalBetting2();
  void BetStart();
  void BetStart1();
  platform::Task BetApi();
  platform::Task BetApi1();

  const std::vector<BetNumberGhara>& savBettingSave() const { return savBettingSave_; }
  const std::vector<BetData>& DataSave() const { return DataSave_; }
  const std::vector<BetData1>& DataSave1() const { return DataSave1_; }
  float Amount() const { return Amount_; }
  bool bet_in_flight() const { return bet_in_flight_; }

  void Start() override;

 private:
  // Marks both confirm buttons busy for as long as it lives, on every way out of a request.
  class BetInFlight {
   public:
    explicit BetInFlight(GharaBetting& ghara);
    BetInFlight(const BetInFlight&) = delete;
    BetInFlight& operator=(const BetInFlight&) = delete;
    ~BetInFlight();

   private:
    GharaBetting& ghara_;
  };

  // Reads `field` into `Amount_`; shows its mark and answers false when it is empty,
  // unreadable or not above `threshold`.
  bool AmountGate(platform::ui::TextField* field, float threshold);
  void SetConfirmBusy(bool busy);
  // Applies an accepted reply's balances and redraws the Lobby; true when accepted.
  bool Accepted(const walletdataApi& reply);

  AppContext& context_;
  GharaBettingWidgets widgets_;
  GharaHooks hooks_;
  BettingManagerGhara& manager_;
  std::vector<BetNumberGhara> savBettingSave_;
  std::vector<BetData> DataSave_;
  std::vector<BetData1> DataSave1_;
  float Amount_ = 0;
  bool bet_in_flight_ = false;
};

}  // namespace client
