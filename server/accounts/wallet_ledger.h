// The only way balances change: each change updates the user's row and writes one
// ledger row, inside the caller's transaction. A change that would take any balance
// below zero is refused (and the CHECK constraints back that up).
//
//   Transaction tx(db);
//   Result<Balances> after = DebitForBet(db, user, Rupees(30), "bet 17", now);
//   if (!after.ok()) return ctx.Refuse(after.error().message);  // tx rolls back
//
// Threads: the thread that owns the connection, inside a Transaction.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/core/database.h"
#include "server/core/money.h"
#include "server/core/result.h"
#include "server/core/sessions.h"

namespace server {

struct Balances {
  Paise deposit = 0;
  Paise winnings = 0;
  Paise unclear = 0;
  Paise at_stake = 0;

  Paise Spendable() const { return deposit + winnings; }
};

// Ledger kinds, as stored.
inline constexpr char kLedgerBet[] = "bet";
inline constexpr char kLedgerWin[] = "win";
inline constexpr char kLedgerStakeSettled[] = "stake-settled";
inline constexpr char kLedgerDeposit[] = "deposit";
inline constexpr char kLedgerCredit[] = "credit";
inline constexpr char kLedgerWithdrawal[] = "withdrawal";
inline constexpr char kLedgerWithdrawalReturned[] = "withdrawal-returned";
inline constexpr char kLedgerUnclearTransfer[] = "unclear-transfer";
inline constexpr char kLedgerUnclear[] = "unclear";

inline constexpr char kInsufficientBalance[] = "Insufficient balance";

struct WalletChange {
  std::string_view kind;
  Paise deposit = 0;
  Paise winnings = 0;
  Paise unclear = 0;
  Paise at_stake = 0;
  std::string_view reference;
};

Result<Balances> ReadBalances(Database& db, UserId user);

// Locks the user's row until the transaction ends, so that other transactions wait to
// change this wallet. Every change below takes the lock itself; this takes it early.
Status LockWallet(Database& db, UserId user);

// Applies `change` and records it; refuses with kInsufficientBalance when a balance
// would go negative.
Result<Balances> ApplyWalletChange(Database& db, UserId user, const WalletChange& change,
                                   int64_t now_unix);

// Takes `amount` from the deposit balance first, then from winnings, and adds it to
// the amount at stake.
Result<Balances> DebitForBet(Database& db, UserId user, Paise amount,
                             std::string_view reference, int64_t now_unix);

// Settles a line: its stake leaves the amount at stake and `winnings` (0 for a lost
// line) is credited to the winnings balance.
Result<Balances> SettleStake(Database& db, UserId user, Paise stake, Paise winnings,
                             std::string_view reference, int64_t now_unix);

// Adds to the winnings balance (a manual payout by the operator).
Result<Balances> CreditWinnings(Database& db, UserId user, Paise amount,
                                std::string_view reference, int64_t now_unix);

}  // namespace server
