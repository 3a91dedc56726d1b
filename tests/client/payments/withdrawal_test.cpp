#include <gtest/gtest.h>

#include "tests/client/payments/payments_lobby.h"

namespace client {
namespace {

constexpr char kWithdraw[] = "withrequest.php";

// The minimum, then the spendable wallet (deposit plus winnings; the unclear balance does
// not count); each refusal shows for 2 s and sends nothing.
TEST(WithdrawalTest, ChecksInOrderWithTheirTexts) {
  struct Case {
    const char* name;
    int minimum;  // negative: nothing stored
    const char* amount;
    const char* banner;  // empty: sent
  } cases[] = {
      {"below the minimum", 500, "499", "Withdrawla Limit500"},
      {"the minimum passes to the wallet check", 500, "500", "Your Wallet is empty"},
      {"the whole wallet", 0, "450", ""},
      {"past the wallet", 0, "451", "Your Wallet is empty"},
      {"no minimum stored", -1, "0", ""},
      {"not a number", -1, "12abc", "Please enter the amount as a number"},
  };
  for (const Case& c : cases) {
    PaymentsLobby f;
    f.OpenFromMenu("OpenWithdrawalPanel");
    f.state.wallet.SetDepositWallet(300);
    f.state.wallet.SetWinWallet(150);
    f.state.wallet.SetUnclearWallet(1000);
    if (c.minimum >= 0)
      f.prefs.SetInt(keys::kWithlimit, c.minimum);
    f.Put("WithdrawalAmount", c.amount);
    f.Tap("GenrateRequest");
    if (*c.banner == '\0') {
      EXPECT_EQ(f.LastFields(kWithdraw),
                (std::vector<std::string>{"verToken=token-1", std::string("WithAMount=") + c.amount,
                                          "type=1"}))
          << c.name;
      continue;
    }
    f.ExpectRefused(kWithdraw, c.banner, c.name);
  }
}

// An acceptance takes the win balance from the reply and the Lobby shows it at once; the
// deposit balance stays. A press in flight sends nothing; a refusal shows for 1 s.
TEST(WithdrawalTest, AcceptedRequestTakesTheWinBalance) {
  PaymentsLobby f;
  f.OpenFromMenu("OpenWithdrawalPanel");
  f.state.wallet.SetDepositWallet(300);
  f.state.wallet.SetWinWallet(500);
  f.Put("WithdrawalAmount", "380");
  f.Tap("GenrateRequest");
  f.Tap("GenrateRequest");
  EXPECT_EQ(f.SentTo(kWithdraw), 1u);
  f.Answer(kWithdraw, R"([{"status":1,"winamount":120,"message":"Withdrawal request submitted"}])");
  EXPECT_EQ(f.state.wallet.GetWinWallet(), 120);
  EXPECT_EQ(f.state.wallet.GetDepositWallet(), 300);
  EXPECT_EQ(f.LabelAt("WinWalletaddfundsPanel").text(), "\u20b9120");
  EXPECT_EQ(f.LabelAt("HomeMainWallet").text(), "420");
  EXPECT_EQ(f.Banner(), "Withdrawal request submitted");
  f.Advance(3.1);
  EXPECT_FALSE(f.BannerShown());

  f.Tap("GenrateRequest");
  f.Answer(kWithdraw, R"([{"status":0,"winamount":0,"message":"Insufficient winning balance"}])");
  EXPECT_EQ(f.state.wallet.GetWinWallet(), 120);
  EXPECT_EQ(f.Banner(), "Insufficient winning balance");
  f.Advance(1.1);
  EXPECT_FALSE(f.BannerShown());
}

}  // namespace
}  // namespace client
