#include "server/accounts/sign_in_record.h"
#include "server/accounts/wallet_ledger.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"
#include "server/history/bet_filter.h"
#include "server/history/bet_history.h"
#include "server/payments/payments_endpoints.h"

namespace server {
namespace {

constexpr int64_t kMaxMarketId = 100000;
// A bound on one reply; a market never holds this many unsettled lines of one user.
constexpr int64_t kMaxUnclearPages = 50;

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

// The user's unsettled bet lines on one market: what is still unclear there. The
// bet history reads them, narrowed to that market and the pending state.
Reply UnclearHistory(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<int64_t> market = ctx.form.Integer("market", 1, kMaxMarketId);
  if (!market.ok()) return ctx.Fail(market.error());
  history::BetFilter pending;
  pending.state_mask = 1u << 0;
  pending.markets = {static_cast<int>(*market)};
  JsonArray lines;
  bool any = false;
  for (int64_t page = 1;; ++page) {
    Result<history::BetHistoryPage> found = history::ReadBetHistory(ctx.db, *user, pending, page);
    if (!found.ok()) return ctx.Fail(found.error());
    for (const history::BetHistoryLine& line : found->lines) {
      any = true;
      JsonObject row;
      row.Int("status", kStatusAccepted).Text("message", "");
      lines.Add(history::AddBetLineFields(row, line, ctx.clock));
    }
    if (page >= found->total_pages || page >= kMaxUnclearPages) break;
  }
  if (!any) return ctx.Refuse("No bets found");
  return ArrayReply(lines);
}

}  // namespace

void RegisterUnclearEndpoints(Router& router) {
  router.Handle("transferequest.php", {"verToken", "amount"}, TransferUnclear);
  router.Handle("UnclearHistroy.php", {"verToken", "market"}, UnclearHistory);
}

}  // namespace server
