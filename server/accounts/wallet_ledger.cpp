/*
 * Moves money between a user's four balances and records each move in the ledger. The public
 * functions that change a balance read the row with the locking query, then hand those balances to
 * ApplyTo, which checks the result, writes the row and inserts the ledger entry. Bets, settlements
 * and credits differ only in the WalletChange they build. Read, update and insert must share one
 * transaction, or the lock would end too early and a balance could change without its ledger row.
 */
#include "server/accounts/wallet_ledger.h"

namespace server {

namespace {

// Both queries list the columns in the order of the fields of Balances, because ReadBalancesWith
// fills that struct by position.
constexpr char kReadBalances[] =
    "SELECT deposit_paise, winnings_paise, unclear_paise, at_stake_paise FROM users"
    " WHERE id = ?";
// Before a change the user's row is locked until the transaction ends, so that a
// change of the same wallet from another connection or process waits, then reads what
// this one wrote. (SQLite's write transaction holds the whole database already.)
constexpr char kReadBalancesToChange[] =
    "SELECT deposit_paise, winnings_paise, unclear_paise, at_stake_paise FROM users"
    " WHERE id = ? FOR UPDATE";

Result<Balances> ReadBalancesWith(Database& db, const char* sql, UserId user) {
  Result<Statement> stmt = db.Query(sql, user);
  if (!stmt.ok()) return stmt.error();
  Result<bool> row = stmt->Step();
  if (!row.ok()) return row.error();
  if (!*row) return Error{"Account not found", "no user " + std::to_string(user)};
  return Balances{stmt->Int(0), stmt->Int(1), stmt->Int(2), stmt->Int(3)};
}

// Applies `change` to the balances read (and locked) by the caller.
Result<Balances> ApplyTo(Database& db, UserId user, const Balances& before,
                         const WalletChange& change, int64_t now_unix) {
  // The fields of `change` are signed differences: negative takes from a balance, positive adds to
  // it.
  Balances after{before.deposit + change.deposit, before.winnings + change.winnings,
                 before.unclear + change.unclear, before.at_stake + change.at_stake};
  // Each balance is tested alone, so a surplus in winnings does not make up for a deposit that
  // would fall below zero. Nothing has been written yet when this or the next check refuses.
  if (after.deposit < 0 || after.winnings < 0 || after.unclear < 0 || after.at_stake < 0) {
    return Error{kInsufficientBalance, ""};
  }
  if (after.deposit > kMaxPaise || after.winnings > kMaxPaise || after.unclear > kMaxPaise ||
      after.at_stake > kMaxPaise) {
    return Error{"Amount too large", ""};
  }
  // This writes absolute totals and not increments, so `before` must come from the locked read.
  // With a stale read, a change committed in between would be overwritten.
  Result<int> updated = db.Run(
      "UPDATE users SET deposit_paise = ?, winnings_paise = ?, unclear_paise = ?,"
      " at_stake_paise = ? WHERE id = ?",
      after.deposit, after.winnings, after.unclear, after.at_stake, user);
  if (!updated.ok()) return updated.error();
  // The ledger stores the differences, not the resulting balances. If this insert fails the row
  // above is already updated, and the caller has to roll back.
  Result<int> recorded = db.Run(
      "INSERT INTO ledger (user_id, kind, deposit_delta, winnings_delta, unclear_delta,"
      " at_stake_delta, reference, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      user, change.kind, change.deposit, change.winnings, change.unclear, change.at_stake,
      change.reference, now_unix);
  if (!recorded.ok()) return recorded.error();
  return after;
}

}  // namespace

Result<Balances> ReadBalances(Database& db, UserId user) {
  return ReadBalancesWith(db, kReadBalances, user);
}

Status LockWallet(Database& db, UserId user) {
  // A SQLite write transaction holds the whole database: there is nothing more to lock.
  if (db.engine() == SqlEngine::kSqlite) return Status::Ok();
  // An unknown user locks nothing; the change itself then refuses.
  Result<std::optional<int64_t>> locked =
      db.QueryInt("SELECT id FROM users WHERE id = ? FOR UPDATE", user);
  // Only failure of the query matters here; the id it returns is dropped, so an unknown user also
  // gives Ok.
  return locked.ok() ? Status::Ok() : Status(locked.error());
}

Result<Balances> ApplyWalletChange(Database& db, UserId user, const WalletChange& change,
                                   int64_t now_unix) {
  Result<Balances> before = ReadBalancesWith(db, kReadBalancesToChange, user);
  if (!before.ok()) return before;
  return ApplyTo(db, user, *before, change, now_unix);
}

Result<Balances> DebitForBet(Database& db, UserId user, Paise amount,
                             std::string_view reference, int64_t now_unix) {
  // A negative amount would run the bet backwards, raising the deposit and lowering the amount at
  // stake.
  if (amount <= 0) return Error{"Invalid amount", ""};
  Result<Balances> before = ReadBalancesWith(db, kReadBalancesToChange, user);
  if (!before.ok()) return before;
  // Unclear money and money already at stake do not count towards what can be bet.
  if (before->Spendable() < amount) return Error{kInsufficientBalance, ""};
  // With a deposit of 2000 paise, winnings of 5000 and a bet of 3000, from_deposit is 2000 and the
  // other 1000 comes from winnings. That leaves 0 and 4000, with 3000 more at stake.
  Paise from_deposit = std::min(amount, before->deposit);
  return ApplyTo(db, user, *before,
                 WalletChange{.kind = kLedgerBet,
                              .deposit = -from_deposit,
                              .winnings = -(amount - from_deposit),
                              .at_stake = amount,
                              .reference = reference},
                 now_unix);
}

// The stake is not paid back to any balance, so `winnings` has to be the whole sum the user
// receives. Settling a stake of 3000 with winnings of 0 only lowers at_stake by 3000, under
// kLedgerStakeSettled. A stake larger than the amount at stake is refused by ApplyTo as an
// insufficient balance.
Result<Balances> SettleStake(Database& db, UserId user, Paise stake, Paise winnings,
                             std::string_view reference, int64_t now_unix) {
  if (stake < 0 || winnings < 0) return Error{"Invalid amount", ""};
  return ApplyWalletChange(db, user,
                           WalletChange{.kind = winnings > 0 ? kLedgerWin : kLedgerStakeSettled,
                                        .winnings = winnings,
                                        .at_stake = -stake,
                                        .reference = reference},
                           now_unix);
}

Result<Balances> CreditWinnings(Database& db, UserId user, Paise amount,
                                std::string_view reference, int64_t now_unix) {
  if (amount <= 0) return Error{"Invalid amount", ""};
  // The entry has the same kind as a winning line settled by SettleStake, but its at_stake
  // difference is 0.
  return ApplyWalletChange(
      db, user, WalletChange{.kind = kLedgerWin, .winnings = amount, .reference = reference},
      now_unix);
}

}  // namespace server
