/*
 * Seeds past bets in two passes over the same table: the first validates, funds and records each
 * slip under a back-dated time, the second settles those days through SettleByCalendar. The day is
 * the link between the passes, because settlement finds lines by market and day text. An error in
 * either pass ends the seeding at once, so undoing the rows already written is left to the
 * caller's transaction.
 */
#include "server/bets/bets_demo.h"

#include <cstdio>
#include <string>

#include "server/accounts/wallet_ledger.h"
#include "server/bets/bet_store.h"
#include "server/bets/payout_rates.h"
#include "server/bets/settlement.h"
#include "server/games/bet_slip.h"

namespace server {
namespace {

struct DemoBet {
  int days_ago;
  int market_id;
  int game_type;
  const char* select_btn;
  const char* market_count;
  Paise amount;
};

// In these rows market_count is the market id followed by the half, so "32" is half 2 of market 3,
// and amount is the sum of the slip's values: 10 + 10 gives Rupees(20). Keep both in step with
// market_id and select_btn when adding a row.
constexpr DemoBet kDemoBets[] = {
    {3, 1, 1, R"({"bets":[{"value":10,"index":"4"},{"value":10,"index":"7"}]})", "11", Rupees(20)},
    {2, 2, 3, R"({"bets":[{"value":10,"index":"127"}]})", "21", Rupees(10)},
    {2, 2, 2, R"({"bets":[{"value":20,"index":"45"}]})", "21", Rupees(20)},
    {1, 3, 4, R"({"bets":[{"value":10,"index":"118"},{"value":10,"index":"550"}]})", "32",
     Rupees(20)},
    {1, 1, 1, R"({"bets":[{"value":50,"index":"0"}]})", "12", Rupees(50)},
};

// The zero-padded form matters: the day is matched as text against market_results and must pass
// the day CHECK of bet_lines.
std::string DayOf(const ServerClock& clock, int64_t unix_seconds) {
  LocalDateTime day = clock.ToLocalUnix(unix_seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

// Settles the market's lines of that day by the demo calendar's results, if it has them.
Status SettleByCalendar(Database& db, int market_id, const std::string& day, int64_t when) {
  Result<Statement> result =
      db.Query("SELECT open_panna, close_panna FROM market_results WHERE market_id = ? AND day = ?",
               market_id, day);
  if (!result.ok())
    return result.error();
  Result<bool> row = result->Step();
  if (!row.ok())
    return row.error();
  // With no row, or a row whose open panna is still NULL, the lines stay pending and this counts
  // as success.
  if (!*row || result->IsNull(0))
    return Status::Ok();
  const std::string open = result->Text(0);
  const std::string close = result->IsNull(1) ? "" : result->Text(1);
  bets::PayoutRates rates = bets::PayoutRates::Defaults();
  // The context holds views and a reference, so the strings and rates above must outlive both
  // settlement calls.
  bets::SettlementContext context{.day = day, .open_panna = open, .rates = rates, .now_unix = when};
  Result<bets::SettlementSummary> opened =
      bets::SettleMarketHalf(db, market_id, games::Half::kOpen, open, context);
  if (!opened.ok())
    return opened.error();
  // With just the open result in, the open half is settled and lines that need the close result
  // stay pending.
  if (close.empty())
    return Status::Ok();
  Result<bets::SettlementSummary> closed =
      bets::SettleMarketHalf(db, market_id, games::Half::kClose, close, context);
  if (!closed.ok())
    return closed.error();
  return Status::Ok();
}

}  // namespace

Status SeedBetsDemo(Database& db, const DemoWorld& world) {
  const int64_t now = world.clock.NowUnixSeconds();
  for (const DemoBet& demo : kDemoBets) {
    const int64_t placed = now - demo.days_ago * 24 * 3600;
    const std::string day = DayOf(world.clock, placed);
    Result<games::ValidatedBet> bet =
        games::ValidateMainSlip(demo.game_type, demo.select_btn, demo.market_count, demo.amount);
    if (!bet.ok())
      return bet.error();
    Result<Balances> funded = ApplyWalletChange(
        db, world.demo_user,
        {.kind = kLedgerCredit, .deposit = demo.amount, .reference = "demo bets"}, placed);
    if (!funded.ok())
      return funded.error();
    bets::BetRequestFacts facts{bets::BetKind::kMainSlip, demo.market_id,
                                static_cast<int>(bet->halves.front().half), demo.market_count, 0};
    Result<Balances> placed_bet = bets::RecordBet(db, world.demo_user, facts, *bet, day, placed);
    if (!placed_bet.ok())
      return placed_bet.error();
  }
  for (const DemoBet& demo : kDemoBets) {
    // Settlement is dated 12 hours after placing: for days_ago 3 that is 72 - 12 = 60 hours before
    // now.
    const int64_t when = now - (demo.days_ago * 24 - 12) * 3600;
    // Must be the same expression as in the first pass, or the lines would not be found. Two rows
    // share market 2 and day 2; the first settles the lines of both, and the second finds nothing
    // left to decide.
    const std::string day = DayOf(world.clock, now - demo.days_ago * 24 * 3600);
    if (Status s = SettleByCalendar(db, demo.market_id, day, when); !s.ok())
      return s;
  }
  return Status::Ok();
}

}  // namespace server
