// Keeps the Lobby's balances fresh: a refresh from "livewallet.php" every `interval`
// seconds of frame time (so it pauses with the app) and on the refresh icon, at most once
// per 8 seconds. Each refresh then has the market list reload, and the manual one the game
// menu too; the live-bet panel shows the user's stake and winnings once there are any.
//
//   screen.Attach<LiveWallet>(context, widgets, LobbyReloads{reload_markets, reload_menu});
//   live_wallet.RotateImage();  // the refresh icon's tap
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <string>

#include "client/foundation/app_context.h"
#include "platform/json/record_binding.h"
#include "platform/runtime/task.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace client {

// The user's live bets: market, total staked, total won.
struct BetInfoq {
  std::string market_name;
  float total_bet = 0;
  float total_win = 0;
};
MATKA_JSON_FIELDS(BetInfoq, market_name, total_bet, total_win)

// The reply of "livewallet.php".
struct WalletData {
  int status = 0;
  float wallet = 0;
  float winamount = 0;
  float UnclearWallet = 0;
  float betamount = 0;
  std::string message;
  BetInfoq bets;
};
MATKA_JSON_FIELDS(WalletData, status, wallet, winamount, UnclearWallet, betamount, message, bets)

struct LiveWalletWidgets {
  platform::ui::Button* RotateImage = nullptr;  // the refresh icon's button
  platform::ui::Image* Image = nullptr;         // the refresh icon
  platform::ui::Panel* Model = nullptr;         // the live-bet panel
  platform::ui::Label* BetText = nullptr;
  platform::ui::Label* WinText = nullptr;
  platform::ui::Label* ProfitText = nullptr;
  platform::ui::Label* MatketName = nullptr;
};

// Reloads of other Lobby features that a refresh asks for. Each looks its feature up on
// the screen when called and does nothing when the Lobby has none.
struct LobbyReloads {
  std::function<void()> market_list;
  std::function<void()> game_menu;
};

class LiveWallet : public platform::ui::Component {
 public:
  static constexpr double kSpinDegreesPerSecond = 1800;
  static constexpr double kSpinDegrees = 1800;
  static constexpr double kManualRefreshPause = 8;

  LiveWallet(platform::ui::Screen& screen,
             AppContext& context,
             LiveWalletWidgets widgets,
             LobbyReloads reloads);

  // The refresh icon: spins it, sends a refresh and reloads the lists; ignored while the
  // last manual refresh is less than 8 seconds old.
  void RotateImage();
  // The timed refresh: the wallet, then the market list 2 seconds later.
  platform::Task loopin();
  // The manual refresh: the wallet, the market list 2 s later and the game menu 2 s after.
  platform::Task ApiCallAPI();
  // One exchange with "livewallet.php".
  platform::Task ApiCall();
  // Turns the icon at 1800 degrees per second until it has turned 1800 degrees.
  platform::Task Rotate();
  // Allows the next manual refresh after `speed` seconds.
  platform::Task Timee(double speed);

  void Start() override;

  // Seconds between timed refreshes.
  float interval = 60;
  float timer = 0;
  bool TimeOutOk = true;

 private:
  void ShowLiveBets(const BetInfoq& bets);

  AppContext& context_;
  LiveWalletWidgets widgets_;
  LobbyReloads reloads_;
};

}  // namespace client
