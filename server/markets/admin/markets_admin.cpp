/*
 * Implements the operator commands for markets, results, rules and payment details. Each handler
 * rejects unknown flags, reads and checks its arguments, calls the market store, and returns one
 * text for the operator or the first error. The result command does the most: it checks that
 * betting has closed, loads the payout rates, records the result and then settles the bets of that
 * half. Commands that write are registered through TransactionalCommand, so their steps belong to
 * one transaction.
 */
#include "server/markets/admin/markets_admin.h"

#include "server/admin/admin_table.h"
#include "server/bets/payout_rates.h"
#include "server/bets/settlement.h"
#include "server/markets/in_transaction.h"
#include "server/markets/local_day.h"
#include "server/markets/market_store.h"
#include "server/markets/operator_content.h"

namespace server {
namespace markets {
namespace {

// Upper bound for ids given on the command line. It keeps the later casts from int64_t to int free
// of loss.
constexpr int64_t kMaxId = 1'000'000;

Result<std::string> AddMarketCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"name", "open", "close"}); !s.ok())
    return s.error();
  Result<std::string> name = args.Text("name");
  Result<std::string> open = args.Text("open");
  Result<std::string> close = args.Text("close");
  // All arguments are read first and checked together, so the error reported is that of the first
  // bad one in this order.
  for (const Result<std::string>* arg : {&name, &open, &close}) {
    if (!arg->ok())
      return arg->error();
  }
  Result<int> id = AddMarket(ctx.db, *name, *open, *close);
  if (!id.ok())
    return id.error();
  return "added market " + std::to_string(*id) + " " + *name + " (" + *open + " - " + *close + ")";
}

// Changes only the fields whose flags were given; the others stay unset in MarketEdit.
Result<std::string> EditMarketCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"id", "name", "open", "close"}); !s.ok())
    return s.error();
  Result<int64_t> id = args.Integer("id", 1, kMaxId);
  if (!id.ok())
    return id.error();
  MarketEdit edit;
  // Pairs each flag with the field it fills, so one loop handles them all. A new editable field
  // needs an entry here, in OnlyThese() and in the test for an empty edit.
  const std::pair<const char*, std::optional<std::string>*> fields[] = {
      {"name", &edit.name}, {"open", &edit.open_time}, {"close", &edit.close_time}};
  for (const auto& [flag, target] : fields) {
    if (!args.Has(flag))
      continue;
    Result<std::string> value = args.Text(flag);
    if (!value.ok())
      return value.error();
    *target = *value;
  }
  // Without this test, a command with only --id would report an edit that changed nothing.
  if (!edit.name && !edit.open_time && !edit.close_time) {
    return Error{"give at least one of --name, --open, --close", ""};
  }
  if (Status s = EditMarket(ctx.db, static_cast<int>(*id), edit); !s.ok())
    return s.error();
  // Read back after the edit, so the reply shows the whole market, including the fields that were
  // not given.
  Result<std::optional<Market>> market = FindMarket(ctx.db, static_cast<int>(*id));
  if (!market.ok())
    return market.error();
  const Market& m = **market;
  return "edited market " + std::to_string(m.id) + " " + m.name + " (" + m.open_time + " - " +
         m.close_time + ")";
}

// Settles the half's pending lines against the result just recorded, inside the
// caller's transaction.
Result<std::string> SettleDeclaredHalf(AdminContext& ctx,
                                       const bets::PayoutRates& rates,
                                       int market_id,
                                       MarketHalf half,
                                       const std::string& day) {
  // Reads the stored result, so DeclareResult() must have run before this for the same market, day
  // and half.
  Result<DayResult> result = ResultOfDay(ctx.db, market_id, day);
  if (!result.ok())
    return result.error();
  // Passed on for either half, since settling the close half may also need the day's open panna.
  // It is empty if the open result has not been declared.
  const std::string open_panna = result->open_panna.value_or("");
  // The panna of the half being settled: for the open half it is the same text as open_panna.
  const std::string panna =
      half == MarketHalf::kOpen ? open_panna : result->close_panna.value_or("");
  Result<bets::SettlementSummary> summary =
      bets::SettleMarketHalf(ctx.db, market_id, half, panna,
                             bets::SettlementContext{.day = day,
                                                     .open_panna = open_panna,
                                                     .rates = rates,
                                                     .now_unix = ctx.clock.NowUnixSeconds()});
  if (!summary.ok())
    return summary.error();
  // The counts and the amount come from the settlement summary, and go at the end of the result
  // command's reply.
  return "settled " + std::to_string(summary->settled) + " lines, " + std::to_string(summary->won) +
         " won, paid " + FormatRupees(summary->paid);
}

// A result declared while its half still takes bets would settle lines placed before
// it and refuse the rest; the operator waits for the half to close, or forces it.
Status CheckBettingClosed(AdminContext& ctx, int market_id, MarketHalf half,
                          const std::string& day) {
  // Looks the market up for its closing times; nothing is written here.
  Result<std::optional<Market>> market = FindMarket(ctx.db, market_id);
  if (!market.ok())
    return market.error();
  if (!market->has_value())
    return Status::Ok();  // DeclareResult names the unknown market
  const std::string today = LocalDay(ctx.clock);
  const char* half_name = half == MarketHalf::kOpen ? "open" : "close";
  // The open half stops taking bets at the market's open time, the close half at its close time.
  const std::string& closes =
      half == MarketHalf::kOpen ? (*market)->open_time : (*market)->close_time;
  // Days are compared as text, which gives date order because YYYY-MM-DD puts the year first and
  // pads with zeros: "2031-05-10" is after "2031-05-09". A future day is refused whatever the
  // time, today is refused while the half is still open, and a past day passes.
  if (day > today || (day == today && IsHalfOpen(**market, half, ctx.clock.LocalNow().SecondsOfDay()))) {
    return Error{"betting on market " + std::to_string(market_id) + " " + (*market)->name + " " +
                     half_name + " closes at " + closes + " on " + day +
                     "; give --force to declare the result now",
                 ""};
  }
  return Status::Ok();
}

// Order matters here: everything that can be refused without writing comes first, then the
// declaration, then the settlement that reads it.
Result<std::string> ResultCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"market", "open", "close", "day", "force"}); !s.ok())
    return s.error();
  Result<int64_t> market_id = args.Integer("market", 1, kMaxId);
  if (!market_id.ok())
    return market_id.error();
  // Equal answers mean both flags or neither were given, and either case is refused. After this,
  // testing one flag is enough to know the half.
  if (args.Has("open") == args.Has("close"))
    return Error{"give exactly one of --open, --close", ""};
  const MarketHalf half = args.Has("open") ? MarketHalf::kOpen : MarketHalf::kClose;
  Result<std::string> panna = args.Text(half == MarketHalf::kOpen ? "open" : "close");
  if (!panna.ok())
    return panna.error();
  // The day defaults to the local day of the server's clock; --day replaces it.
  std::string day = LocalDay(ctx.clock);
  if (args.Has("day")) {
    Result<std::string> given = args.Text("day");
    if (!given.ok())
      return given.error();
    // The check in CheckBettingClosed() compares days as text, so a day in another form must not
    // get past this point.
    if (!ParseIsoDay(*given))
      return Error{"--day must be a date written YYYY-MM-DD", ""};
    day = *given;
  }

  // --force skips only the closing-time check; the result and the settlement go through the same
  // steps.
  if (!args.Has("force")) {
    if (Status s = CheckBettingClosed(ctx, static_cast<int>(*market_id), half, day); !s.ok())
      return s.error();
  }

  // Loaded before the result is recorded, so a settings file that cannot be used stops the command
  // with nothing written.
  Result<bets::PayoutRates> rates = bets::LoadPayoutRates(ctx.env.settings_file);
  if (!rates.ok())
    return rates.error();

  if (Status s = DeclareResult(ctx.db, static_cast<int>(*market_id), day, half, *panna); !s.ok()) {
    return s.error();
  }
  // A failure here is returned as the command's error, even though the result was already
  // recorded, so the declaration and the settlement must share a transaction.
  Result<std::string> settled =
      SettleDeclaredHalf(ctx, *rates, static_cast<int>(*market_id), half, day);
  if (!settled.ok())
    return settled.error();
  // Fetched for the reply, which shows the day's result as a whole and not only the half just
  // declared.
  Result<DayResult> result = ResultOfDay(ctx.db, static_cast<int>(*market_id), day);
  if (!result.ok())
    return result.error();
  return "market " + std::to_string(*market_id) + " " +
         (half == MarketHalf::kOpen ? "open" : "close") + " result " + *panna + " on " + day +
         ": " + ResultText(*result) + "; " + *settled;
}

// Every market with its hours and today's result. Reads only.
Result<std::string> MarketsCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({}); !s.ok())
    return s.error();
  Result<std::vector<Market>> markets = ListMarkets(ctx.db);
  if (!markets.ok())
    return markets.error();
  // One query brings the results of all markets for today, keyed by market id, instead of one
  // query per market.
  Result<std::map<int, DayResult>> results = ResultsOfDay(ctx.db, LocalDay(ctx.clock));
  if (!results.ok())
    return results.error();
  AdminTable table({"id", "name", "open", "close", "result"});
  for (const Market& market : *markets) {
    auto result = results->find(market.id);
    // A market without a result today still gets its row, using an empty DayResult.
    table.Add({std::to_string(market.id), market.name, market.open_time, market.close_time,
               ResultText(result == results->end() ? DayResult{} : result->second)});
  }
  // The argument is the text for an empty table.
  return table.Text("no markets");
}

// The id is that of a rule, not of a market, though it shares the same upper bound.
Result<std::string> RulesCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"id", "text"}); !s.ok())
    return s.error();
  Result<int64_t> id = args.Integer("id", 1, kMaxId);
  if (!id.ok())
    return id.error();
  Result<std::string> text = args.Text("text");
  if (!text.ok())
    return text.error();
  if (Status s = SetRule(ctx.db, static_cast<int>(*id), *text); !s.ok())
    return s.error();
  return "set rule " + std::to_string(*id);
}

Result<std::string> PaymentDetailsCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"upi", "name"}); !s.ok())
    return s.error();
  Result<std::string> upi = args.Text("upi");
  if (!upi.ok())
    return upi.error();
  Result<std::string> name = args.Text("name");
  if (!name.ok())
    return name.error();
  // Both values are required and handed over in one call, so the UPI id and the payee name cannot
  // be changed separately.
  if (Status s = SetPaymentDetails(ctx.db, *upi, *name); !s.ok())
    return s.error();
  return "payment details set: UPI id " + *upi + " (" + *name + "), QR code regenerated";
}

}  // namespace
}  // namespace markets

// The usage texts are written by hand, so a flag added to a handler's OnlyThese() list has to be
// added here too.
void RegisterMarketsAdminCommands(AdminCommands& commands) {
  commands.Register("add-market", "--name N --open HH:mm --close HH:mm",
                    markets::TransactionalCommand(markets::AddMarketCommand));
  commands.Register("edit-market", "--id N [--name N] [--open HH:mm] [--close HH:mm]",
                    markets::TransactionalCommand(markets::EditMarketCommand));
  // "force" is listed separately because it stands alone: the handler only asks whether it is
  // present and never reads a value for it.
  commands.Register("result",
                    "--market ID (--open PANNA | --close PANNA) [--day YYYY-MM-DD] [--force]",
                    markets::TransactionalCommand(markets::ResultCommand), {"force"});
  // Registered without the transaction wrapper, as it changes nothing.
  commands.Register("markets", "", markets::MarketsCommand);
  commands.Register("rules", "--id N --text T",
                    markets::TransactionalCommand(markets::RulesCommand));
  commands.Register("payment-details", "--upi ID --name PAYEE",
                    markets::TransactionalCommand(markets::PaymentDetailsCommand));
}

}  // namespace server
