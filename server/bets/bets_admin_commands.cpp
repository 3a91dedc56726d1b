/*
 * Two operator commands on bets: one settles a single line by hand, the other shows a user's
 * balances and latest lines. Both check their arguments before touching the database, and return
 * either the text to print or an error. Only settling opens a transaction; it leaves the
 * settlement itself to SettleLineByHand and reports success after the commit.
 */
#include "server/bets/bets_admin_commands.h"

#include <limits>
#include <optional>
#include <string>

#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/admin/admin_table.h"
#include "server/bets/payout_rates.h"
#include "server/bets/settlement.h"
#include "server/core/transaction.h"
#include "server/games/game_type.h"

namespace server {
namespace {

// Settles the line as won or lost and names the user and the amount credited when it won.
Result<std::string> SettleLine(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"id", "won", "lost", "amount"}); !s.ok())
    return s.error();
  Result<int64_t> id = args.Integer("id", 1, std::numeric_limits<int64_t>::max() / 10);
  if (!id.ok())
    return id.error();
  const bool won = args.Has("won");
  // Equal values mean that both flags were given or neither, so one comparison refuses both cases.
  if (won == args.Has("lost"))
    return Error{"give exactly one of --won and --lost", ""};
  // Stays empty unless the operator names a sum, so SettleLineByHand can tell "not given" from a
  // given amount.
  std::optional<Paise> amount;
  if (args.Has("amount")) {
    if (!won)
      return Error{"--amount goes with --won", ""};
    Result<Paise> paid = args.Money("amount");
    if (!paid.ok())
      return paid.error();
    amount = *paid;
  }
  // Loaded before the transaction starts, so a settings file that cannot be read ends the command
  // with the database untouched. This holds for --lost too.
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
  // The messages below are built only once the commit has succeeded, so the operator is not told
  // of a settlement that was not kept.
  if (Status s = tx.Commit(); !s.ok())
    return s.error();
  if (!won)
    return "bet line " + std::to_string(*id) + " settled as lost";
  return "bet line " + std::to_string(*id) + " settled as won, " + FormatRupees(settled->winning) +
         " credited to user " + std::to_string(settled->user);
}

// Indexed by bet_lines.status: 0 is pending, 1 won and 2 lost. The order must match the stored
// numbers.
constexpr const char* kLineStates[] = {"pending", "won", "lost"};

// A user's balances and latest bet lines, newest first, for the operator to look at
// before crediting or settling by hand. Reads only.
Result<std::string> UserCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"mobile", "bets"}); !s.ok())
    return s.error();
  Result<std::string> mobile = args.Text("mobile");
  if (!mobile.ok())
    return mobile.error();
  int64_t count = 10;
  if (args.Has("bets")) {
    Result<int64_t> given = args.Integer("bets", 1, 1000);
    if (!given.ok())
      return given.error();
    count = *given;
  }
  Result<std::optional<UserId>> user = FindUserByMobile(ctx.db, *mobile);
  if (!user.ok())
    return user.error();
  // A failed lookup was returned above; an empty optional means that the lookup worked but found
  // nobody.
  if (!user->has_value())
    return Error{"no user with mobile " + *mobile, ""};
  Result<Balances> balances = ReadBalances(ctx.db, **user);
  if (!balances.ok())
    return balances.error();
  AdminTable account({"user", "mobile", "deposit", "winnings", "unclear", "at stake"});
  account.Add({std::to_string(**user), *mobile, FormatRupees(balances->deposit),
               FormatRupees(balances->winnings), FormatRupees(balances->unclear),
               FormatRupees(balances->at_stake)});

  // The columns are read by position below, so a change to this list must be carried over to the
  // indexes in the loop.
  Result<Statement> stmt = ctx.db.Query(
      "SELECT id, created_at, market_id, half, game_type, number, amount, status, winning"
      " FROM bet_lines WHERE user_id = ? ORDER BY id DESC LIMIT ?",
      **user, count);
  if (!stmt.ok())
    return stmt.error();
  AdminTable lines(
      {"line", "placed", "market", "half", "game", "number", "amount", "status", "winning"});
  for (;;) {
    Result<bool> row = stmt->Step();
    if (!row.ok())
      return row.error();
    // Step gives false once the rows run out, which is the normal end, while an error abandons the
    // whole reply.
    if (!*row)
      break;
    // A game code with no known type is shown as its number, so the line still appears in the
    // table.
    const games::GameType* type = games::FindGameType(static_cast<int>(stmt->Int(4)));
    // Checked against 0 to 2 before it indexes kLineStates; another value prints "?" and does not
    // read past the array.
    const int64_t state = stmt->Int(7);
    lines.Add({std::to_string(stmt->Int(0)), ctx.clock.FormatLocal(stmt->Int(1)),
               std::to_string(stmt->Int(2)), stmt->Int(3) == 1 ? "open" : "close",
               type ? std::string(type->label) : std::to_string(stmt->Int(4)), stmt->Text(5),
               FormatRupees(stmt->Int(6)), state >= 0 && state <= 2 ? kLineStates[state] : "?",
               FormatRupees(stmt->Int(8))});
  }
  return account.Text("") + "\n\n" + lines.Text("no bets");
}

}  // namespace

void RegisterBetsAdminCommands(AdminCommands& commands) {
  // The last argument lists won and lost, the two flags that the usage text shows without a value.
  commands.Register("settle-line", "--id N --won [--amount A] | --lost", SettleLine,
                    {"won", "lost"});
  commands.Register("user", "--mobile M [--bets N]", UserCommand);
}

}  // namespace server
