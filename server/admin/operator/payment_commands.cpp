/*
 * Builds the commands that list pending deposit and withdrawal requests and those that approve or
 * reject them. Decide and ListPending are factories: each returns a handler that remembers its
 * request kind, so six commands share two bodies. An operator takes an id from a listing and
 * passes it to a deciding command, which calls DecideRequest inside a transaction.
 */
#include "server/admin/admin_table.h"
#include "server/admin/operator/operator_commands.h"
#include "server/core/transaction.h"
#include "server/payments/payment_requests.h"

namespace server {
namespace {

// An approved withdrawal may name the tax the operator keeps (`--tax`); the user is paid
// the rest.
AdminHandler Decide(RequestKind kind, Decision decision) {
  // True only for approve-withdrawal. For the other three commands "tax" stays out of `known`, so
  // `--tax` is refused, not ignored.
  const bool takes_tax = kind == RequestKind::kWithdrawal && decision == Decision::kApprove;
  // Captures by value, because the handler lives on in the command table after Decide has
  // returned.
  return [kind, decision, takes_tax](AdminContext& ctx,
                                     const AdminArgs& args) -> Result<std::string> {
    std::vector<std::string_view> known = {"id"};
    if (takes_tax) known.push_back("tax");
    if (Status s = args.OnlyThese(known); !s.ok()) return s.error();
    Result<int64_t> id = args.Integer("id", 1, INT64_C(999'999'999'999));
    if (!id.ok()) return id.error();
    // Stays 0 when `--tax` is absent, so the same DecideRequest call serves all four commands.
    Paise tax = 0;
    if (takes_tax && args.Has("tax")) {
      Result<Paise> given = args.Money("tax");
      if (!given.ok()) return given.error();
      tax = *given;
    }
    Transaction tx(ctx.db);
    if (!tx.ok()) return tx.error();
    Result<std::string> done =
        DecideRequest(ctx.db, kind, *id, decision, ctx.clock.NowUnixSeconds(), tax);
    if (!done.ok()) return done.error();
    if (Status s = tx.Commit(); !s.ok()) return s.error();
    // The reply is the text DecideRequest produced, given only after the commit succeeded.
    return done;
  };
}

// Pending requests, oldest first, one line each, so the operator can decide them.
AdminHandler ListPending(RequestKind kind) {
  return [kind](AdminContext& ctx, const AdminArgs& args) -> Result<std::string> {
    if (Status s = args.OnlyThese({}); !s.ok()) return s.error();
    // Both queries give the same five columns in the same order, so one loop can read either.
    // Oldest first comes from the id order, not from `created_at`. For withdrawals, a method other
    // than 'UPI' is shown as a bank account, and the payout details come from the user's current
    // row, not from the request.
    std::string sql =
        kind == RequestKind::kDeposit
            ? "SELECT r.id, u.mobile, r.amount_paise, r.transaction_id, r.created_at"
              " FROM deposit_requests AS r JOIN users AS u ON u.id = r.user_id"
              " WHERE r.state = 0 ORDER BY r.id"
            : "SELECT r.id, u.mobile, r.amount_paise,"
              " CASE r.method WHEN 'UPI' THEN 'UPI ' || u.upi_id"
              "  ELSE 'Bank ' || u.bank_account || ' ' || u.bank_ifsc END, r.created_at"
              " FROM withdrawal_requests AS r JOIN users AS u ON u.id = r.user_id"
              " WHERE r.state = 0 ORDER BY r.id";
    Result<Statement> stmt = ctx.db.Query(sql);
    if (!stmt.ok()) return stmt.error();
    AdminTable table({"id", "mobile", "amount",
                      kind == RequestKind::kDeposit ? "transaction" : "pay to", "requested"});
    // A failed step drops the rows read so far and returns the error, so a partial listing is
    // never shown as complete.
    for (;;) {
      Result<bool> row = stmt->Step();
      if (!row.ok()) return row.error();
      if (!*row) break;
      table.Add({std::to_string(stmt->Int(0)), stmt->Text(1), FormatRupees(stmt->Int(2)),
                 stmt->Text(3), ctx.clock.FormatLocal(stmt->Int(4))});
    }
    return table.Text("no pending requests");
  };
}

}  // namespace

void RegisterPaymentCommands(AdminCommands& commands) {
  commands.Register("approve-deposit", "--id N", Decide(RequestKind::kDeposit, Decision::kApprove));
  commands.Register("reject-deposit", "--id N", Decide(RequestKind::kDeposit, Decision::kReject));
  commands.Register("approve-withdrawal", "--id N [--tax A]",
                    Decide(RequestKind::kWithdrawal, Decision::kApprove));
  commands.Register("reject-withdrawal", "--id N",
                    Decide(RequestKind::kWithdrawal, Decision::kReject));
  commands.Register("deposits", "", ListPending(RequestKind::kDeposit));
  commands.Register("withdrawals", "", ListPending(RequestKind::kWithdrawal));
}

}  // namespace server
