#include "server/accounts/sign_in_record.h"
#include "server/accounts/wallet_ledger.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"
#include "server/payments/payments_endpoints.h"

namespace server {
namespace {

constexpr int64_t kMaxMarketId = 100000;

// Moves a whole amount from the unclear balance to winnings; the reply is the full
// sign-in record (the client reads its balances from it), without a token.
Reply TransferUnclear(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<Paise> amount = ctx.form.WholeMoney("amount");
  if (!amount.ok()) return ctx.Fail(amount.error());
  if (*amount < Rupees(1)) return ctx.Refuse("you can transfer minimum \u20b9 1");

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  Result<Balances> before = ReadBalances(ctx.db, *user);
  if (!before.ok()) return ctx.Fail(before.error());
  if (before->unclear < *amount) return ctx.Refuse("Insufficient unclear balance");
  Result<Balances> after = ApplyWalletChange(
      ctx.db, *user,
      WalletChange{.kind = kLedgerUnclearTransfer,
                   .winnings = *amount,
                   .unclear = -*amount,
                   .reference = "unclear transfer"},
      ctx.clock.NowUnixSeconds());
  if (!after.ok()) return ctx.Fail(after.error());
  Result<JsonObject> record = SignInRecord(ctx.db, *user, "", "Transfer successful");
  if (!record.ok()) return ctx.Fail(record.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  return ArrayReply(*record);
}

// The user's unsettled bet lines on one market: what is still unclear there.
Reply UnclearHistory(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<int64_t> market = ctx.form.Integer("market", 1, kMaxMarketId);
  if (!market.ok()) return ctx.Fail(market.error());
  Result<Statement> stmt = ctx.db.Query(
      "SELECT coalesce(m.name, ''), l.amount, l.game_type, l.number_value, l.number, l.half,"
      " l.created_at, l.winning FROM bet_lines AS l LEFT JOIN markets AS m ON m.id = l.market_id"
      " WHERE l.user_id = ? AND l.market_id = ? AND l.status = 0 ORDER BY l.id DESC LIMIT 500",
      *user, *market);
  if (!stmt.ok()) return ctx.Fail(stmt.error());
  JsonArray lines;
  for (;;) {
    Result<bool> row = stmt->Step();
    if (!row.ok()) return ctx.Fail(row.error());
    if (!*row) break;
    lines.Add(JsonObject()
                  .Int("status", kStatusAccepted)
                  .Text("message", "")
                  .Text("marketname", stmt->Text(0))
                  .Money("amount", stmt->Int(1))
                  .Int("panna", stmt->Int(2))
                  .Int("number", stmt->Int(3))
                  .Text("numberstring", stmt->Text(4))
                  .Int("opneclose", stmt->Int(5))
                  .Text("time", ctx.clock.FormatLocal(stmt->Int(6)))
                  .Money("winning", stmt->Int(7)));
  }
  if (lines.empty()) return ctx.Refuse("No bets found");
  return ArrayReply(lines);
}

}  // namespace

void RegisterUnclearEndpoints(Router& router) {
  router.Handle("transferequest.php", TransferUnclear);
  router.Handle("UnclearHistroy.php", UnclearHistory);
}

}  // namespace server
