/*
 * Serves the player's requests to deposit and withdraw, and the history of each. A handler first
 * resolves the user from the token, then checks the form fields, and only then touches the payment
 * tables. The two request handlers do their limit checks and their writes inside one transaction
 * and commit last, so a refusal on the way returns without committing. Amounts are held in paise
 * throughout, and the operator's decision happens elsewhere.
 */
#include "server/payments/payments_endpoints.h"

#include "server/accounts/wallet_ledger.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"
#include "server/payments/payment_requests.h"

namespace server {
namespace {

constexpr size_t kMinTransactionIdChars = 9;
constexpr size_t kMaxTransactionIdChars = 40;
constexpr int64_t kMaxPage = 1'000'000;

// Takes 9 to 40 ASCII letters and digits, so "UTR123456789" with its 12 characters passes while a
// space or hyphen fails.
bool IsTransactionId(std::string_view text) {
  if (text.size() < kMinTransactionIdChars || text.size() > kMaxTransactionIdChars) return false;
  for (char c : text) {
    bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!ok) return false;
  }
  return true;
}

// Both request handlers answer in this form, an array with one object carrying the winnings
// balance.
Reply ChangePassResponse(Paise winnings, std::string_view message) {
  return ArrayReply(JsonObject()
                        .Int("status", kStatusAccepted)
                        .Money("winamount", winnings)
                        .Text("message", message));
}

// Records a pending deposit without crediting it, so the winnings sent back are the same as before
// the request.
Reply RequestDeposit(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<Paise> amount = ctx.form.Money("amount");
  if (!amount.ok() || *amount <= 0) return ctx.Refuse("Invalid amount");
  Result<std::string> transaction_id = ctx.form.Text("Trastiposn", kMaxTransactionIdChars);
  if (!transaction_id.ok() || !IsTransactionId(*transaction_id)) {
    return ctx.Refuse("invalid transaction id");
  }

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  Result<std::optional<int64_t>> minimum =
      ctx.db.QueryInt("SELECT deposit_limit_paise FROM users WHERE id = ?", *user);
  if (!minimum.ok()) return ctx.Fail(minimum.error());
  // A user without a stored limit gets a minimum of 0, which the earlier check for a positive
  // amount already covers.
  if (*amount < minimum->value_or(0)) {
    return ctx.Refuse("Minimum deposit is " + FormatRupees(minimum->value_or(0)));
  }
  Result<int64_t> id =
      CreateDeposit(ctx.db, *user, *amount, *transaction_id, ctx.clock.NowUnixSeconds());
  if (!id.ok()) return ctx.Fail(id.error());
  Result<Balances> balances = ReadBalances(ctx.db, *user);
  if (!balances.ok()) return ctx.Fail(balances.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  return ChangePassResponse(balances->winnings, "Deposit request submitted");
}

Reply RequestWithdrawal(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<Paise> amount = ctx.form.Money("WithAMount");
  if (!amount.ok() || *amount <= 0) return ctx.Refuse("Invalid amount");
  // The range is 1 to 1, so 1 is the one type accepted.
  Result<int64_t> type = ctx.form.Integer("type", 1, 1);
  if (!type.ok()) return ctx.Fail(type.error());

  // The balance check and the hold belong in the same transaction, so that the amount is taken
  // from the balance that was checked.
  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  Result<Statement> stmt = ctx.db.Query(
      "SELECT withdraw_limit_rupees, upi_id, bank_account FROM users WHERE id = ?", *user);
  if (!stmt.ok()) return ctx.Fail(stmt.error());
  Result<bool> row = stmt->Step();
  if (!row.ok()) return ctx.Fail(row.error());
  // The token named a user whose row is gone, so the client gets the same answer as for a bad
  // token.
  if (!*row) return TokenRefusal(ctx.shape);
  // This limit is stored in whole rupees, unlike the deposit limit in paise, and must be converted
  // before it is compared.
  Paise minimum = Rupees(stmt->Int(0));
  std::string upi = stmt->Text(1);
  std::string account = stmt->Text(2);
  if (*amount < minimum) return ctx.Refuse("Minimum withdrawal is " + FormatRupees(minimum));
  // The operator needs somewhere to pay: UPI if given, else the bank account.
  bool has_upi = !upi.empty() && upi != "0";
  bool has_bank = !account.empty() && account != "0";
  if (!has_upi && !has_bank) return ctx.Refuse("Please add your bank or UPI details first");
  Result<Balances> before = ReadBalances(ctx.db, *user);
  if (!before.ok()) return ctx.Fail(before.error());
  // Checking here gives the player a plain refusal before a request row is inserted.
  if (before->winnings < *amount) return ctx.Refuse("Insufficient winning balance");
  Result<int64_t> id = CreateWithdrawal(ctx.db, *user, *amount, has_upi ? "UPI" : "Bank",
                                        ctx.clock.NowUnixSeconds());
  if (!id.ok()) return ctx.Fail(id.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  // The balance was read before the hold, so the amount is subtracted here: 800 rupees less 300
  // reports 500.
  return ChangePassResponse(before->winnings - *amount, "Withdrawal request submitted");
}

// Serves both histories. The rows are selected by the user id from the token, so the form has no
// say in whose history is shown.
Reply PaymentHistory(RequestContext& ctx, RequestKind kind) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  // The cap keeps the row offset small: page 1,000,000 skips 9,999,990 rows.
  Result<int64_t> page = ctx.form.Integer("page", 1, kMaxPage);
  if (!page.ok()) return ctx.Fail(page.error());
  Result<PaymentPage> found = ReadPaymentPage(ctx.db, kind, *user, *page);
  if (!found.ok()) return ctx.Fail(found.error());
  JsonArray records;
  for (const PaymentRecord& record : found->records) {
    // The state goes out as its stored number: 0 pending, 1 approved, 3 rejected.
    records.Add(JsonObject()
                    .Int("status", kStatusAccepted)
                    .Money("Amount", record.amount)
                    .Text("Type", record.type)
                    .Int("passyafall", record.state)
                    .Text("Time", ctx.clock.FormatLocal(record.created_at))
                    .Money("tax", record.tax)
                    .Money("paidamount", record.paid)
                    .Text("message", ""));
  }
  return ObjectReply(JsonObject()
                         .Array("Depositehistory", records)
                         .Object("pagination", JsonObject()
                                                   .Int("current_page", *page)
                                                   .Int("total_pages", found->total_pages)
                                                   .Int("total_records", found->total_records)));
}

}  // namespace

void RegisterPaymentsEndpoints(Router& router, const ServerEnvironment&) {
  router.Handle("depostierequest.php", {"verToken", "amount", "Trastiposn"}, RequestDeposit);
  router.Handle("withrequest.php", {"verToken", "WithAMount", "type"}, RequestWithdrawal);
  // The lambdas fix the request kind, which the router cannot pass. The history routes name the
  // object shape because PaymentHistory replies with an object, while the two request routes above
  // reply with arrays and keep the default.
  router.Handle(
      "depostiehis.php", {"verToken", "page"},
      [](RequestContext& ctx) { return PaymentHistory(ctx, RequestKind::kDeposit); },
      ReplyShape::kObject);
  router.Handle(
      "withdrawlhis.php", {"verToken", "page"},
      [](RequestContext& ctx) { return PaymentHistory(ctx, RequestKind::kWithdrawal); },
      ReplyShape::kObject);
  RegisterUnclearEndpoints(router);
}

}  // namespace server
