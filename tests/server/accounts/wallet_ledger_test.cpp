#include "server/accounts/wallet_ledger.h"

#include <gtest/gtest.h>

#include "server/accounts/user_store.h"
#include "tests/server/accounts/accounts_fixture.h"

namespace server {
namespace {

// A bet takes the deposit balance first, then winnings, and never overdraws; the
// database's own checks refuse a negative balance written around the ledger.
TEST_F(AccountsTest, BetDebitsDepositFirstAndNeverOverdraws) {
  Database& db = server_.db();
  struct Case {
    const char* name;
    Paise deposit;
    Paise winnings;
    Paise bet;
    bool ok;
    Paise deposit_after;
    Paise winnings_after;
  } cases[] = {
      {"deposit covers", 5000, 3000, 2000, true, 3000, 3000},
      {"spills into winnings", 5000, 3000, 6000, true, 0, 2000},
      {"exactly everything", 5000, 3000, 8000, true, 0, 0},
      {"one paisa short", 5000, 3000, 8001, false, 5000, 3000},
      {"zero", 5000, 3000, 0, false, 5000, 3000},
  };
  int serial = 0;
  for (const Case& c : cases) {
    UserId user = *CreateUser(db, NewUser{.mobile = std::to_string(9100000000 + ++serial)}, 0);
    ASSERT_TRUE(ApplyWalletChange(db, user,
                                  WalletChange{.kind = kLedgerCredit,
                                               .deposit = c.deposit,
                                               .winnings = c.winnings,
                                               .reference = "test"},
                                  0)
                    .ok());
    Result<Balances> after = DebitForBet(db, user, c.bet, "bet", 0);
    EXPECT_EQ(after.ok(), c.ok) << c.name;
    Balances now = *ReadBalances(db, user);
    EXPECT_EQ(now.deposit, c.deposit_after) << c.name;
    EXPECT_EQ(now.winnings, c.winnings_after) << c.name;
    EXPECT_EQ(now.at_stake, c.ok ? c.bet : 0) << c.name;
  }
  EXPECT_FALSE(db.Run("UPDATE users SET deposit_paise = -1 WHERE id = 1").ok());
  // Settling a lost line releases its stake; a won one also pays winnings.
  Result<Balances> settled = SettleStake(db, 1, 2000, 19000, "line 1", 0);
  ASSERT_TRUE(settled.ok());
  EXPECT_EQ(settled->at_stake, 0);
  EXPECT_EQ(settled->winnings, 3000 + 19000);
  EXPECT_FALSE(SettleStake(db, 1, 1, 0, "line 2", 0).ok());  // nothing left at stake
}

}  // namespace
}  // namespace server
