/*
 * Answers the two live wallet requests along one shared path: the token is resolved to a user, the
 * balances are read, and the handler's callback turns them into the reply. The refresh adds the
 * day's bet summary; the start reply carries balances alone. A failure in either shared step ends
 * the request before the callback runs.
 */
#include "server/wallet/wallet_endpoints.h"

#include "server/core/sessions.h"
#include "server/markets/local_day.h"
#include "server/wallet/live_bet_summary.h"
#include "server/wallet/wallet_reply.h"

namespace server {
namespace wallet {
namespace {

constexpr char kUnavailable[] = "Service unavailable, please try again";

// Both wallet replies start from the signed-in user's balances.
template <typename Answer>
Reply WithBalances(RequestContext& ctx, Answer answer) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  // A failed token check has a refusal of its own, built for the request's shape; a failed read is
  // refused with kUnavailable.
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  Result<Balances> balances = ReadBalances(ctx.db, *user);
  if (!balances.ok())
    return ctx.Refuse(kUnavailable);
  return answer(*user, *balances);
}

Reply WalletAtStart(RequestContext& ctx) {
  return WithBalances(ctx, [](UserId, const Balances& balances) {
    return ArrayReply(WalletDataApiReply(balances));
  });
}

Reply WalletRefresh(RequestContext& ctx) {
  return WithBalances(ctx, [&ctx](UserId user, const Balances& balances) {
    Result<LiveBetSummary> live = ReadLiveBetSummary(ctx.db, user, markets::LocalDay(ctx.clock));
    // A failed summary refuses the whole reply, although the balances were read by then. A day
    // without bets is no failure: "bets" then goes out with an empty name and zero totals.
    if (!live.ok())
      return ctx.Refuse(kUnavailable);
    return ArrayReply(
        WalletDataReply(balances).Object("bets", JsonObject()
                                                     .Text("market_name", live->market_name)
                                                     .Money("total_bet", live->total_bet)
                                                     .Money("total_win", live->total_win)));
  });
}

}  // namespace
}  // namespace wallet

void RegisterWalletEndpoints(Router& router, const ServerEnvironment& /*env*/) {
  router.Handle("livewalletdata.php", {"verToken"}, wallet::WalletAtStart);
  router.Handle("livewallet.php", {"verToken"}, wallet::WalletRefresh);
}

}  // namespace server
