/*
 * Refreshes the Lobby's balances on a frame-driven timer and on a tap of the refresh icon. Both
 * ways start ApiCall as a separate task and reload the lists after fixed waits, whatever becomes
 * of the exchange. A tap also spins the icon and closes the TimeOutOk gate, which Timee opens
 * again later.
 */
#include "client/account/live_wallet.h"
#include "client/foundation/decimal_text.h"

#include <utility>

#include "client/foundation/exchange.h"
#include "client/foundation/user_data_manager.h"
#include "platform/log/log.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/screen.h"

namespace client {

namespace {

// Calling an empty std::function would throw, so a reload that was not supplied is skipped.
void RunReload(const std::function<void()>& reload) {
  if (reload)
    reload();
}

}  // namespace

LiveWallet::LiveWallet(platform::ui::Screen& screen,
                       AppContext& context,
                       LiveWalletWidgets widgets,
                       LobbyReloads reloads)
    : Component(screen), context_(context), widgets_(widgets), reloads_(std::move(reloads)) {}

void LiveWallet::Start() {
  TimeOutOk = true;
  if (widgets_.RotateImage != nullptr) {
    widgets_.RotateImage->clicked().Add([this] { RotateImage(); });
  }
  // Counted in frame time, so a paused app (no frames) does not refresh.
  tasks().EveryFrame([this](double dt) {
    timer += static_cast<float>(dt);
    // The timer restarts from zero and drops any excess: with an interval of 60, a single frame of
    // 130 seconds starts one refresh, not two.
    if (timer >= interval) {
      timer = 0;
      tasks().Start(loopin());
    }
  });
}

// A tap leaves `timer` alone, so a timed refresh may follow soon after a manual one.
void LiveWallet::RotateImage() {
  if (!TimeOutOk)
    return;
  tasks().Start(Rotate());
  TimeOutOk = false;
  tasks().Start(Timee(kManualRefreshPause));
  tasks().Start(ApiCallAPI());
}

platform::Task LiveWallet::loopin() {
  tasks().Start(ApiCall());
  // The 2 seconds run from the start of the request, not from its reply, so the list may reload
  // before the balances arrive.
  co_await platform::Wait(2);
  RunReload(reloads_.market_list);
}

platform::Task LiveWallet::ApiCallAPI() {
  tasks().Start(ApiCall());
  co_await platform::Wait(2);
  RunReload(reloads_.market_list);
  co_await platform::Wait(2);
  RunReload(reloads_.game_menu);
}

platform::Task LiveWallet::ApiCall() {
  const Exchanged<WalletData> answer =
      co_await context_.api.Exchange<WalletData>(endpoint::kLiveWallet);
  platform::LogInfo("call api here 1");
  if (answer.end == ExchangeEnd::kTransferFailed)
    co_return;
  platform::LogInfo("call api here 2");
  if (!answer.ok())
    co_return;
  const WalletData& reply = answer.reply;
  // A refusal shows the server's message and leaves the displayed balances as they were.
  if (reply.status != 1) {
    UserDataManager::ErrorView(context_, reply.message, 1);
    co_return;
  }
  // This reply names the win balance "winamount"; the others name it "WinAmount".
  UserDataManager::ShowBalances(context_, {.wallet = reply.wallet,
                                           .WinAmount = reply.winamount,
                                           .UnclearWallet = reply.UnclearWallet,
                                           .betamount = reply.betamount});
  if (!reply.bets.market_name.empty())
    ShowLiveBets(reply.bets);
}

void LiveWallet::ShowLiveBets(const BetInfoq& bets) {
  if (widgets_.Model != nullptr)
    widgets_.Model->SetActive(true);
  if (widgets_.BetText != nullptr)
    widgets_.BetText->SetText(DecimalText(bets.total_bet));
  if (widgets_.WinText != nullptr)
    widgets_.WinText->SetText(DecimalText(bets.total_win));
  if (widgets_.MatketName != nullptr)
    widgets_.MatketName->SetText(bets.market_name);
  if (widgets_.ProfitText != nullptr) {
    // Negative when the stakes exceed the winnings: 100 staked and 40 won shows a profit of -60.
    widgets_.ProfitText->SetText(DecimalText(bets.total_win - bets.total_bet));
  }
}

platform::Task LiveWallet::Rotate() {
  double turned = 0;
  // Taken before the first wait, so the first step covers only the time since this frame.
  double last = tasks().loop().FrameTime();
  while (turned < kSpinDegrees) {
    co_await platform::NextFrame();
    const double now = tasks().loop().FrameTime();
    // At 60 frames per second a step is 1800 / 60 = 30 degrees, so the five turns take about 60
    // frames. The last step is not cut to fit, so uneven frames can carry the icon slightly past
    // 1800.
    const double step = kSpinDegreesPerSecond * (now - last);
    last = now;
    turned += step;
    if (widgets_.Image != nullptr)
      widgets_.Image->SetRotation(widgets_.Image->rotation() + step);
  }
}

platform::Task LiveWallet::Timee(double speed) {
  co_await platform::Wait(speed);
  TimeOutOk = true;
}

}  // namespace client
