/*
 * Fills the wallet, profile and chat labels of a screen from the run state and the prefs, and runs
 * its message banner. Start claims the shared Instance handle, wires the buttons, schedules a
 * first redraw and starts the balance request; the reply goes into the shared Wallet and reaches
 * the labels through the same redraw. The static calls find the live controller through that
 * handle, so with none live a message is only logged and balances are only stored.
 */
#include "client/foundation/user_data_manager.h"

#include <utility>

#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/screen_names.h"
#include "client/foundation/store_keys.h"
#include "platform/device/url_opener.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"

namespace client {

namespace {

// Put in front of the amounts on the two add-funds panels only; the other balance labels show the
// bare number.
constexpr char kRupee[] = "\u20b9";

}  // namespace

UserDataManager::UserDataManager(platform::ui::Screen& screen,
                                 AppContext& context,
                                 MessageBannerWidgets banner)
    : Component(screen), context_(context), banner_(banner) {}

void UserDataManager::Start() {
  // An owner that has stopped does not block the claim, so a newly opened screen can take over.
  const UserDataManager* owner = context_.state.Instance.Get();
  if (owner != nullptr && owner != this && !owner->stopped()) {
    // One banner owner per run: a second Lobby controller steps aside.
    RemoveFromScreen();
    return;
  }
  // MarketLoad's reply is redrawn through this handle, so it has to be set before the request
  // starts.
  context_.state.Instance = weak_factory_.GetWeakHandle();
  if (auto* close = banner_.ErrorPanel->FindAs<platform::ui::Button>("errorHide")) {
    close->clicked().Add([this] { errorHide(); });
  }
  if (auto* chat = screen().FindAs<platform::ui::Button>("openWhatsapp")) {
    chat->clicked().Add([this] { openWhatsapp(); });
  }

  const std::string marquee = context_.prefs.GetString(keys::kMarquee);
  SetLabel("Marquee", marquee);
  platform::LogInfo(marquee);
  // The first redraw shows the balances of the signed-in record; the refresh below
  // redraws again when its reply arrives.
  tasks().After(1, [this] { UserDataUpdateView(); });
  tasks().Start(MarketLoad());
}

void UserDataManager::OnDestroy() {
  // Ends the handle kept in the run state, so a later static call finds no owner instead of a
  // destroyed one.
  weak_factory_.InvalidateHandles();
}

void UserDataManager::ErrorView(AppContext& context, std::string message, int delay) {
  UserDataManager* owner = context.state.Instance.Get();
  if (owner == nullptr || owner->stopped()) {
    platform::LogWarning("Message dropped, no Lobby is open: " + message);
    return;
  }
  owner->tasks().Start(owner->ActiveMessage(std::move(message), delay));
}

void UserDataManager::ShowBalances(AppContext& context, const walletdataApi& reply) {
  // The wallet is written before the check for a live controller, so new balances are kept either
  // way and the next redraw shows them.
  Wallet& wallet = context.state.wallet;
  wallet.SetDepositWallet(reply.wallet);
  wallet.SetWinWallet(reply.WinAmount);
  wallet.SetUnclearWallet(reply.UnclearWallet);
  wallet.SetBetamount(reply.betamount);
  if (UserDataManager* lobby = context.state.Instance.Get())
    lobby->UserDataUpdateView();
}

platform::Task UserDataManager::ActiveMessage(std::string texts, int delay) {
  banner_.ErrorPanel->SetActive(true);
  banner_.ErrorText->SetText(std::move(texts));
  co_await platform::Wait(static_cast<double>(delay));
  banner_.ErrorPanel->SetActive(false);
  banner_.ErrorText->SetText("");
}

void UserDataManager::errorHide() {
  banner_.ErrorPanel->SetActive(false);
  banner_.ErrorText->SetText("");
}

void UserDataManager::SetLabel(std::string_view name, std::string text) {
  if (auto* label = screen().FindAs<platform::ui::Label>(name))
    label->SetText(std::move(text));
}

void UserDataManager::UserDataUpdateView() {
  const Wallet& wallet = context_.state.wallet;
  const std::string deposit = DecimalText(wallet.GetDepositWallet());
  const std::string unclear = DecimalText(wallet.GetUnclearWallet());
  SetLabel("MainWalletaddfundsPanel", kRupee + deposit);
  // The home label shows deposit and winnings as one sum: 100 and 50 give 150, while the labels in
  // the loop below show the deposit alone.
  SetLabel("HomeMainWallet", DecimalText(wallet.GetDepositWallet() + wallet.GetWinWallet()));
  for (std::string_view name :
       {"HomeBetWallet1", "HomeBetWallet2", "GharaWallet1", "VantreloBettinePanel"}) {
    SetLabel(name, deposit);
  }
  SetLabel("HomeLiveWallet", DecimalText(wallet.GetBetAmount()));
  SetLabel("WinWalletaddfundsPanel", kRupee + DecimalText(wallet.GetWinWallet()));
  SetLabel("HomeUnclearWallet", unclear);
  SetLabel("TranUnclearWallet", unclear);
  // Read from the prefs at each redraw, so a changed name or number appears with the next balance
  // update.
  SetLabel("SildUserName", context_.prefs.GetString(keys::kUserName));
  SetLabel("SildUseMobile", context_.prefs.GetString(keys::kMobile));
  SetLabel("adminwhatsapp", context_.prefs.GetString(keys::kWhatapp));
}

platform::Task UserDataManager::MarketLoad() {
  const Exchanged<walletdataApi> answer =
      co_await context_.api.Exchange<walletdataApi>(endpoint::kLiveWalletData);
  // A failed exchange leaves the wallet and the labels as they were; only a real answer with
  // another status leads to the Login screen.
  if (!answer.ok())
    co_return;
  const walletdataApi& reply = answer.reply;
  if (reply.status != 1) {
    // The server no longer accepts the token; the Login screen validates it again.
    host().Load(kLoginScreen);
    co_return;
  }
  ShowBalances(context_, reply);
}

void UserDataManager::openWhatsapp() {
  const std::string url = context_.urls.chat_url + context_.prefs.GetString(keys::kWhatapp);
  platform::UrlOpener* opener = context_.state.url_opener;
  // A missing opener is handled like a failed open: the link is logged and the screen stays as it
  // is.
  if (opener == nullptr || !opener->Open(url)) {
    platform::LogWarning("Could not open the chat link " + url);
  }
}

}  // namespace client
