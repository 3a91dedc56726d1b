#include "server/bets/bets_admin_commands.h"

#include <limits>
#include <optional>
#include <string>

#include "server/bets/payout_rates.h"
#include "server/bets/settlement.h"
#include "server/core/transaction.h"

namespace server {
namespace {

Result<std::string> SettleLine(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"id", "won", "lost", "amount"}); !s.ok())
    return s.error();
  Result<int64_t> id = args.Integer("id", 1, std::numeric_limits<int64_t>::max() / 10);
  if (!id.ok())
    return id.error();
  const bool won = args.Has("won");
  if (won == args.Has("lost"))
    return Error{"give exactly one of --won and --lost", ""};
  std::optional<Paise> amount;
  if (args.Has("amount")) {
    if (!won)
      return Error{"--amount goes with --won", ""};
    Result<Paise> paid = args.Money("amount");
    if (!paid.ok())
      return paid.error();
    amount = *paid;
  }
  Result<bets::PayoutRates> rates = bets::LoadPayoutRates(ctx.env.settings_file);
  if (!rates.ok())
    return rates.error();

  Transaction tx(ctx.db);
  if (!tx.ok())
    return tx.error();
  Result<bets::HandSettlement> settled =
      bets::SettleLineByHand(ctx.db, *id, won ? bets::LineOutcome::kWon : bets::LineOutcome::kLost,
                             amount, *rates, ctx.clock.NowUnixSeconds());
  if (!settled.ok())
    return settled.error();
  if (Status s = tx.Commit(); !s.ok())
    return s.error();
  if (!won)
    return "bet line " + std::to_string(*id) + " settled as lost";
  return "bet line " + std::to_string(*id) + " settled as won, " + FormatRupees(settled->winning) +
         " credited to user " + std::to_string(settled->user);
}

}  // namespace

void RegisterBetsAdminCommands(AdminCommands& commands) {
  commands.Register("settle-line", "--id N --won [--amount A] | --lost", SettleLine,
                    {"won", "lost"});
}

}  // namespace server
