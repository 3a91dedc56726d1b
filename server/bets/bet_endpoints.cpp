#include "server/bets/bet_endpoints.h"

#include "server/accounts/wallet_ledger.h"
#include "server/bets/bet_store.h"
#include "server/bets/market_hours.h"
#include "server/core/group_commit.h"
#include "server/core/sessions.h"
#include "server/games/bet_slip.h"
#include "server/markets/local_day.h"
#include "server/wallet/wallet_reply.h"

namespace server {
namespace {

using bets::BetKind;
using bets::BetRequestFacts;

constexpr char kAccepted[] = "Bet placed successfully";
// The documents carry at most a few hundred short lines; the body cap bounds the rest.
constexpr size_t kMaxDocumentChars = 64 * 1024;
constexpr size_t kMaxMarketCountChars = 512;
constexpr int64_t kMaxMarketId = 9999;

Reply WalletReply(const Balances& balances) {
  return ArrayReply(WalletDataApiReply(balances, kAccepted));
}

// The fields every bet form carries besides its document.
struct CommonFields {
  UserId user = 0;
  int64_t market = 0;
  Paise amount = 0;
  int64_t game_type = 0;
  games::Half half = games::Half::kOpen;
};

Result<CommonFields> ReadCommon(const RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok())
    return user.error();
  Result<int64_t> market = ctx.form.Integer("market", 1, kMaxMarketId);
  if (!market.ok())
    return market.error();
  Result<Paise> amount = ctx.form.Money("amount");
  if (!amount.ok())
    return amount.error();
  Result<int64_t> game_type = ctx.form.Integer("panna", 1, games::kGameTypeCount);
  if (!game_type.ok())
    return Error{"Invalid game type", "panna field"};
  Result<int64_t> opneclose = ctx.form.Integer("opneclose", 1, 2);
  if (!opneclose.ok())
    return Error{"Invalid market half", "opneclose field"};
  return CommonFields{*user, *market, *amount, *game_type,
                      *opneclose == 1 ? games::Half::kOpen : games::Half::kClose};
}

// Checks the halves by the clock, then debits and records. Bets that arrive together
// share one transaction and one commit, and a refused bet leaves the others of its
// group standing.
Reply Place(RequestContext& ctx,
            GroupCommit& commits,
            const CommonFields& common,
            const BetRequestFacts& facts,
            const games::ValidatedBet& bet) {
  // The reading is done first, on the request's own connection, so that a bet refused
  // by the market or the clock never takes the group's time. Markets are never
  // removed, so a known one stays known; the halves are checked again inside.
  if (Status known = bets::CheckMarketKnown(ctx.db, static_cast<int>(common.market)); !known.ok())
    return ctx.Fail(known.error());
  if (Status open = bets::CheckHalvesOpen(ctx.db, bet.halves, ctx.clock); !open.ok())
    return ctx.Fail(open.error());
  // Runs in the group's transaction, on the connection the group commit gives it, which
  // need not be this request's. A declared result or new hours commit alone, never
  // beside a group, so what this reads holds until the group commits.
  auto record = [&](Database& db) -> Result<Balances> {
    // "opneclose" follows the slip's drop-down, not the half entered, so only the
    // market-halves the lines go on are held to the clock.
    if (Status open = bets::CheckHalvesOpen(db, bet.halves, ctx.clock); !open.ok())
      return open.error();
    return bets::RecordBet(db, common.user, facts, bet, markets::LocalDay(ctx.clock),
                           ctx.clock.NowUnixSeconds());
  };
  Result<Balances> after = commits.Submit<Balances>(ctx.db, common.user, record);
  if (!after.ok())
    return ctx.Fail(after.error());
  return WalletReply(*after);
}

BetRequestFacts Facts(BetKind kind,
                      const CommonFields& common,
                      std::string market_halves,
                      int64_t second) {
  return BetRequestFacts{kind, static_cast<int>(common.market), static_cast<int>(common.half),
                         std::move(market_halves), second};
}

using Validator = Result<games::ValidatedBet> (*)(int, std::string_view, std::string_view, Paise);

// The two slips that name their market-halves in "MarketCount".
Reply Slip(RequestContext& ctx,
           GroupCommit& commits,
           std::string_view document_field,
           Validator validate,
           BetKind kind) {
  Result<CommonFields> common = ReadCommon(ctx);
  if (!common.ok())
    return ctx.Refuse(common.error().message);
  int64_t second = 0;
  if (kind == BetKind::kMainSlip) {
    Result<int64_t> sent = ctx.form.Integer("second", 0, 99);
    if (!sent.ok())
      return ctx.Refuse(sent.error().message);
    second = *sent;
  }
  Result<std::string> document = ctx.form.Text(document_field, kMaxDocumentChars);
  if (!document.ok())
    return ctx.Refuse(document.error().message);
  Result<std::string> halves = ctx.form.Text("MarketCount", kMaxMarketCountChars);
  if (!halves.ok())
    return ctx.Refuse(halves.error().message);
  Result<games::ValidatedBet> bet =
      validate(static_cast<int>(common->game_type), *document, *halves, common->amount);
  if (!bet.ok())
    return ctx.Refuse(bet.error().message);
  return Place(ctx, commits, *common, Facts(kind, *common, *halves, second), *bet);
}

Reply MainSlip(RequestContext& ctx, GroupCommit& commits) {
  return Slip(ctx, commits, "SelectBtn", games::ValidateMainSlip, BetKind::kMainSlip);
}

Reply SpecialGame(RequestContext& ctx, GroupCommit& commits) {
  return Slip(ctx, commits, "marketjsom", games::ValidateSpecialBet, BetKind::kSpecial);
}

Reply Ghara(RequestContext& ctx, GroupCommit& commits) {
  Result<CommonFields> common = ReadCommon(ctx);
  if (!common.ok())
    return ctx.Refuse(common.error().message);
  Result<std::string> lines = ctx.form.Text("SelectBtn", kMaxDocumentChars);
  if (!lines.ok())
    return ctx.Refuse(lines.error().message);
  games::MarketHalf entered{static_cast<int>(common->market), common->half};
  Result<games::ValidatedBet> bet =
      games::ValidateGharaBet(static_cast<int>(common->game_type), *lines, entered, common->amount);
  if (!bet.ok())
    return ctx.Refuse(bet.error().message);
  std::string codes;
  for (const games::MarketHalf& half : bet->halves) {
    if (!codes.empty())
      codes += ',';
    codes += std::to_string(half.Code());
  }
  return Place(ctx, commits, *common, Facts(BetKind::kGhara, *common, codes, 0), *bet);
}

}  // namespace

void RegisterBetsEndpoints(Router& router, const ServerEnvironment&) {
  // One group per server: its bets share commits whichever endpoint took them.
  auto commits = std::make_shared<GroupCommit>(LockWallet);
  struct BetEndpoint {
    const char* name;
    FormFields fields;
    Reply (*handler)(RequestContext&, GroupCommit&);
  };
  const BetEndpoint endpoints[] = {
      {"betplace.php",
       {"verToken", "market", "amount", "panna", "opneclose", "second", "SelectBtn", "MarketCount"},
       &MainSlip},
      {"betplacedf.php",
       {"verToken", "market", "amount", "panna", "opneclose", "marketjsom", "MarketCount"},
       &SpecialGame},
      {"gharabetting.php",
       {"verToken", "market", "amount", "panna", "opneclose", "SelectBtn"},
       &Ghara},
  };
  for (const BetEndpoint& endpoint : endpoints) {
    router.Handle(endpoint.name, endpoint.fields,
                  [commits, handler = endpoint.handler](RequestContext& ctx) {
                    return handler(ctx, *commits);
                  });
  }
}

}  // namespace server
