#include "client/account/logout_manager.h"

#include "client/foundation/screen_names.h"
#include "client/foundation/store_keys.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/screen_host.h"

namespace client {

LogoutManager::LogoutManager(platform::ui::Screen& screen,
                             AppContext& context,
                             platform::ui::Button* button)
    : Component(screen), context_(context), button_(button) {}

void LogoutManager::Start() {
  if (button_ != nullptr)
    button_->clicked().Add([this] { Logout(); });
}

void LogoutManager::Logout() {
  platform::Prefs& prefs = context_.prefs;
  if (prefs.HasKey(keys::kToken)) {
    prefs.RemoveKey(keys::kToken);
    prefs.RemoveKey(keys::kMobile);
    // The amount at stake is left as it is: it is not money the user could spend.
    Wallet& wallet = context_.state.wallet;
    wallet.SetDepositWallet(0);
    wallet.SetWinWallet(0);
    wallet.SetUnclearWallet(0);
    platform::LogInfo("Token removed successfully.");
  } else {
    platform::LogInfo("No token found to remove.");
  }
  // The next user's bet starts from a market they enter, never from this one's selection.
  context_.state.betting.AddMarketbett.clear();
  prefs.Flush();
  LoadLoginScreen();
}

void LogoutManager::LoadLoginScreen() {
  host().Load(kLoginScreen);
}

}  // namespace client
