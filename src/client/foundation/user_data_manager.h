// The Lobby's controller of user data: the balances, name, mobile and chat number on the
// Lobby's widgets, the operator's announcement line, the wallet refresh when the Lobby
// opens, the chat link, and the message banner that every Lobby screen reports through.
// `ErrorView` reaches the one live controller without a reference to it; each message
// shows at once and is hidden by its own timer, neither queued nor cancelled, so an
// earlier timer may hide a later message (callers rely on that timing).
//
// The wallet widgets sit on panels of several features; they are found on the screen by
// name at each redraw, so a panel that is not on the screen is simply skipped.
//
//   screen.Attach<UserDataManager>(context, frame.banner);
//   UserDataManager::ErrorView(context, "Market Closed", 1);
//   UserDataManager::ShowBalances(context, accepted_bet);
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "client/foundation/app_context.h"
#include "client/foundation/message_banner_layout.h"
#include "platform/json/record_binding.h"
#include "platform/runtime/task.h"
#include "platform/runtime/weak_handle.h"
#include "platform/ui/component.h"

namespace client {

// The balances reply of "livewalletdata.php" and of every accepted bet.
struct walletdataApi {
  int status = 0;
  float wallet = 0;
  float WinAmount = 0;
  float UnclearWallet = 0;
  float betamount = 0;
  std::string message;
};
MATKA_JSON_FIELDS(walletdataApi, status, wallet, WinAmount, UnclearWallet, betamount, message)

class UserDataManager : public platform::ui::Component {
 public:
  UserDataManager(platform::ui::Screen& screen, AppContext& context, MessageBannerWidgets banner);

  // Shows `message` on the live Lobby's banner for `delay` seconds; ignored (logged) while
  // no Lobby is open.
  static void ErrorView(AppContext& context, std::string message, int delay);
  // Puts the balances of `reply` into the run's wallet and redraws them on the live Lobby,
  // if one is open.
  static void ShowBalances(AppContext& context, const walletdataApi& reply);

  // Shows `texts`, waits `delay` whole seconds, then hides the banner and empties it.
  platform::Task ActiveMessage(std::string texts, int delay);
  // Hides the banner at once; pending timers still run and hide it again.
  void errorHide();

  // Writes the balances of `Wallet` and the stored name, mobile and chat number into the
  // Lobby's widgets.
  void UserDataUpdateView();
  // The start-up refresh from "livewalletdata.php"; a refused token returns to Login.
  platform::Task MarketLoad();
  // Opens the chat link: the chat base address followed by the stored "whatapp" digits.
  void openWhatsapp();

  void Start() override;
  void OnDestroy() override;

 private:
  void SetLabel(std::string_view name, std::string text);

  AppContext& context_;
  MessageBannerWidgets banner_;
  // The run state's `Instance` is a handle from here: it expires with this controller, or
  // as soon as its screen closes.
  platform::WeakHandleFactory<UserDataManager> weak_factory_{this};
};

}  // namespace client
