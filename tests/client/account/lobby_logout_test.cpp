#include "client/account/logout_manager.h"

#include <gtest/gtest.h>

#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

// Logout forgets "Token" and "mobile" (on disk too), the spendable balances and the bet's
// market selection, keeps the rest of the record and the amount at stake, and returns to Login.
TEST(LobbyLogoutTest, RemovesTokenAndMobileOnly) {
  LobbyFixture f;
  f.prefs.SetString("Token", "token-0123456789abcdef");
  f.prefs.SetString("mobile", "9876543210");
  f.prefs.SetString("UserName", "Asha");
  f.prefs.SetString("TokenSavedTime", "2026-05-01T09:00:00.0000000+05:30");
  f.state.wallet = Wallet{100, 50, 7, 30};
  f.state.betting.AddMarketbett = {91};
  f.OpenLobby();
  f.NodeAt("SidePanel").SetActive(true);
  EXPECT_EQ(f.Tap("Logout"), platform::ui::InputResult::kAccepted);
  EXPECT_EQ(f.screens.current_name(), "Login");
  EXPECT_EQ(f.CountLogged("Token removed successfully."), 1);

  platform::Prefs reopened(f.dir.FilePath("prefs.json"));
  EXPECT_FALSE(reopened.HasKey("Token"));
  EXPECT_FALSE(reopened.HasKey("mobile"));
  EXPECT_EQ(reopened.GetString("UserName"), "Asha");
  EXPECT_TRUE(reopened.HasKey("TokenSavedTime"));
  const Wallet& w = f.state.wallet;
  EXPECT_EQ(w.GetDepositWallet() + w.GetWinWallet() + w.GetUnclearWallet(), 0);
  EXPECT_EQ(w.GetBetAmount(), 30);
  EXPECT_TRUE(f.state.betting.AddMarketbett.empty());
}

// Without a stored token logout still returns to Login and leaves the balances.
TEST(LobbyLogoutTest, WithoutTokenOnlyReturnsToLogin) {
  LobbyFixture f;
  f.state.wallet = Wallet{100, 50, 7, 30};
  f.OpenLobby();
  f.screens.current()->FindComponent<LogoutManager>()->Logout();
  EXPECT_EQ(f.screens.current_name(), "Login");
  EXPECT_EQ(f.CountLogged("No token found to remove."), 1);
  EXPECT_EQ(f.state.wallet.GetDepositWallet(), 100);
}

}  // namespace
}  // namespace client
