/*
 * Stores deposit and withdrawal requests, settles them and lists them by page. The two kinds move
 * money at different moments: a deposit credits the wallet only on approval, while a withdrawal
 * takes the amount from winnings at creation and gives it back on rejection. Request rows and
 * ledger entries are written in separate statements, so the caller's transaction is what keeps
 * them in step, and it must not commit after an error.
 */
#include "server/payments/payment_requests.h"

#include "server/accounts/wallet_ledger.h"

namespace server {
namespace {

// A table name cannot be bound as a query parameter, so it is joined into the SQL; it comes from
// these two literals, never from input.
const char* TableOf(RequestKind kind) {
  return kind == RequestKind::kDeposit ? "deposit_requests" : "withdrawal_requests";
}

const char* NameOf(RequestKind kind) {
  return kind == RequestKind::kDeposit ? "deposit" : "withdrawal";
}

// A number other than 1 or 3 reads as "pending".
std::string StateName(int64_t state) {
  return state == kStateApproved ? "approved" : state == kStateRejected ? "rejected" : "pending";
}

// The ledger change a decision makes: an approved deposit credits the deposit balance,
// a rejected withdrawal returns the held amount to winnings; the others move nothing.
std::optional<WalletChange> ChangeFor(RequestKind kind, Decision decision, Paise amount,
                                      const std::string& reference) {
  if (kind == RequestKind::kDeposit && decision == Decision::kApprove) {
    return WalletChange{.kind = kLedgerDeposit, .deposit = amount, .reference = reference};
  }
  if (kind == RequestKind::kWithdrawal && decision == Decision::kReject) {
    return WalletChange{
        .kind = kLedgerWithdrawalReturned, .winnings = amount, .reference = reference};
  }
  return std::nullopt;
}

}  // namespace

// The lookup has no state filter, so the transaction id of a rejected deposit stays used, for
// other users too. No balance changes here.
Result<int64_t> CreateDeposit(Database& db, UserId user, Paise amount,
                              std::string_view transaction_id, int64_t now_unix) {
  Result<std::optional<int64_t>> used = db.QueryInt(
      "SELECT id FROM deposit_requests WHERE transaction_id = ?", transaction_id);
  if (!used.ok()) return used.error();
  if (used->has_value()) return Error{"Transaction id already used", ""};
  return db.Insert(
      "INSERT INTO deposit_requests (user_id, amount_paise, transaction_id, created_at)"
      " VALUES (?, ?, ?, ?)",
      user, amount, transaction_id, now_unix);
}

// The row goes in first because the ledger reference needs its id, as in "withdrawal 7". If the
// hold then fails, the row is already inserted and the caller has to roll it back.
Result<int64_t> CreateWithdrawal(Database& db, UserId user, Paise amount,
                                 std::string_view method, int64_t now_unix) {
  Result<int64_t> inserted = db.Insert(
      "INSERT INTO withdrawal_requests (user_id, amount_paise, method, created_at)"
      " VALUES (?, ?, ?, ?)",
      user, amount, method, now_unix);
  if (!inserted.ok()) return inserted.error();
  const int64_t id = *inserted;
  Result<Balances> held = ApplyWalletChange(
      db, user,
      WalletChange{.kind = kLedgerWithdrawal,
                   .winnings = -amount,
                   .reference = "withdrawal " + std::to_string(id)},
      now_unix);
  if (!held.ok()) return held.error();
  return id;
}

Result<std::string> DecideRequest(Database& db, RequestKind kind, int64_t id, Decision decision,
                                  int64_t now_unix, Paise tax) {
  std::string name = NameOf(kind);
  // A tax on a deposit or a rejection is refused before the request is even read.
  if (tax != 0 && (kind != RequestKind::kWithdrawal || decision != Decision::kApprove)) {
    return Error{"only an approved withdrawal takes a tax", ""};
  }
  Result<Statement> stmt = db.Query(std::string("SELECT user_id, amount_paise, state FROM ") +
                                        TableOf(kind) + " WHERE id = ?",
                                    id);
  if (!stmt.ok()) return stmt.error();
  Result<bool> row = stmt->Step();
  if (!row.ok()) return row.error();
  if (!*row) return Error{"no " + name + " request " + std::to_string(id), ""};
  UserId user = stmt->Int(0);
  Paise amount = stmt->Int(1);
  // This test stops a second decision from crediting or returning the same amount twice.
  if (stmt->Int(2) != kStatePending) {
    return Error{name + " request " + std::to_string(id) + " is already " +
                     StateName(stmt->Int(2)),
                 ""};
  }
  // The upper bound is the stored amount, so this check has to wait for the row. A tax equal to
  // the whole amount is accepted.
  if (tax < 0 || tax > amount) {
    return Error{"the tax must be from 0 to the amount of " + FormatRupees(amount), ""};
  }
  int state = decision == Decision::kApprove ? kStateApproved : kStateRejected;
  // Only withdrawals have a tax column; a rejected one gets 0 there.
  Result<int> decided =
      kind == RequestKind::kWithdrawal
          ? db.Run("UPDATE withdrawal_requests SET state = ?, decided_at = ?, tax_paise = ?"
                   " WHERE id = ? AND state = 0",
                   state, now_unix, tax, id)
          : db.Run("UPDATE deposit_requests SET state = ?, decided_at = ? WHERE id = ? AND state = 0",
                   state, now_unix, id);
  if (!decided.ok()) return decided.error();
  std::string reference = name + " " + std::to_string(id);
  // An approved withdrawal changes nothing here because its full amount left winnings at creation.
  // The tax only lowers the payout shown in the history and makes no ledger entry.
  if (std::optional<WalletChange> change = ChangeFor(kind, decision, amount, reference)) {
    Result<Balances> applied = ApplyWalletChange(db, user, *change, now_unix);
    if (!applied.ok()) return applied.error();
  }
  std::string done = name + " request " + std::to_string(id) + " of " + FormatRupees(amount) +
                     " " + StateName(state);
  if (tax != 0) done += " with a tax of " + FormatRupees(tax);
  return done;
}

Result<PaymentPage> ReadPaymentPage(Database& db, RequestKind kind, UserId user, int64_t page) {
  PaymentPage result;
  Result<std::optional<int64_t>> total = db.QueryInt(
      std::string("SELECT COUNT(*) FROM ") + TableOf(kind) + " WHERE user_id = ?", user);
  if (!total.ok()) return total.error();
  result.total_records = total->value_or(0);
  // Division rounded up: 21 records give (21 + 9) / 10 = 3 pages. An empty history still reports
  // one page.
  result.total_pages = std::max<int64_t>(1, (result.total_records + kPaymentPageSize - 1) /
                                                kPaymentPageSize);
  // Deposits fill the method and tax columns with constants, so both queries share one column
  // order and the loop below reads either.
  std::string sql =
      kind == RequestKind::kDeposit
          ? "SELECT amount_paise, 'Deposit', state, created_at, 0 FROM deposit_requests"
          : "SELECT amount_paise, method, state, created_at, tax_paise FROM withdrawal_requests";
  // Page 3 skips 20 rows. A page past the end gives no records but keeps the totals; a page below
  // 1 would make the offset negative, so callers check it first.
  Result<Statement> stmt = db.Query(sql + " WHERE user_id = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                                    user, kPaymentPageSize, (page - 1) * kPaymentPageSize);
  if (!stmt.ok()) return stmt.error();
  for (;;) {
    Result<bool> row = stmt->Step();
    if (!row.ok()) return row.error();
    if (!*row) break;
    const int state = static_cast<int>(stmt->Int(2));
    // An approved withdrawal of 500 rupees with a tax of 50 shows 450 paid; pending and rejected
    // requests show 0.
    const Paise paid = state == kStateApproved ? stmt->Int(0) - stmt->Int(4) : 0;
    PaymentRecord record{stmt->Int(0), stmt->Text(1), state, stmt->Int(3), stmt->Int(4), paid};
    result.records.push_back(record);
  }
  return result;
}

}  // namespace server
