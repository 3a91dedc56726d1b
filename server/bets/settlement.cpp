/*
 * Turns a declared panna into won and lost lines. SettleMarketHalf loads the pending lines,
 * WinningNumber builds the text each would have to hold, and a string comparison decides the line;
 * PayoutOf then picks the rate for a winner. Lines the result does not decide stay pending for a
 * later result or for SettleLineByHand. Both entry points finish in Settle, which changes the line
 * and then the wallet, so the caller's transaction must cover the two writes.
 */
#include "server/bets/settlement.h"

#include <string>
#include <vector>

#include "server/accounts/wallet_ledger.h"
#include "server/games/game_type.h"
#include "server/games/number_tables.h"

namespace server::bets {
namespace {

using games::SettleBy;

// Stored in bet_lines.status, so these values must agree with its CHECK and with rows already
// written.
constexpr int kPending = 0;
constexpr int kWon = 1;
constexpr int kLost = 2;

struct LineRow {
  int64_t id = 0;
  UserId user = 0;
  int game_type = 0;
  int half = 0;
  std::string number;
  Paise amount = 0;
};

// The kind of panna sets the rate, by default 150, 300 or 1000 per rupee. A number that is not a
// panna falls back to the single panna rate, the lowest of the three.
PayoutKind PannaPayout(std::string_view number) {
  switch (games::PannaKindOf(number).value_or(games::PannaKind::kSingle)) {
    case games::PannaKind::kSingle:
      return PayoutKind::kSinglePanna;
    case games::PannaKind::kDouble:
      return PayoutKind::kDoublePanna;
    case games::PannaKind::kTriple:
      return PayoutKind::kTriplePanna;
  }
  return PayoutKind::kSinglePanna;
}

PayoutKind PayoutOf(const LineRow& line) {
  const games::GameType* type = games::FindGameType(line.game_type);
  // An unknown game type is treated like an operator-settled one and goes on to the checks by id
  // below.
  switch (type ? type->settle_by : SettleBy::kByOperator) {
    case SettleBy::kAnk:
      return PayoutKind::kSingleAnk;
    case SettleBy::kJodi:
      return PayoutKind::kJodi;
    case SettleBy::kPanna:
      return PannaPayout(line.number);
    case SettleBy::kHalfSangamA:
    case SettleBy::kHalfSangamB:
      return PayoutKind::kHalfSangam;
    case SettleBy::kFullSangam:
      return PayoutKind::kFullSangam;
    case SettleBy::kByOperator:
      break;
  }
  if (line.game_type == 11)
    return PayoutKind::kJodiGhara;
  if (line.game_type == 20)
    return PayoutKind::kPannaGhara;
  if (line.game_type == 25)
    return PayoutKind::kRange;
  return PannaPayout(line.number);  // CP sangam lines are pannas
}

std::string Ank(std::string_view panna) {
  return std::string(1, static_cast<char>('0' + games::AnkOfPanna(panna)));
}

// The number a line must hold to win, or nothing when this result does not decide it.
std::optional<std::string> WinningNumber(const LineRow& line,
                                         games::Half half,
                                         std::string_view panna,
                                         std::string_view open_panna) {
  const games::GameType* type = games::FindGameType(line.game_type);
  if (!type)
    return std::nullopt;
  // Matters for ank and panna lines alone. The stored half is compared as an integer, so the
  // values of games::Half must match the column.
  const bool on_this_half = line.half == static_cast<int>(half);
  const bool close = half == games::Half::kClose;
  // Each case must produce exactly the text kept in the number column. With open 127 and close
  // 459, whose anks are 0 and 8 (last digits of the sums 10 and 18), the jodi is "08", the half
  // sangams are "127-8" and "0-459", and the full sangam is "127-459". These four wait for the
  // close result whichever half the line names.
  switch (type->settle_by) {
    case SettleBy::kAnk:
      return on_this_half ? std::optional(Ank(panna)) : std::nullopt;
    case SettleBy::kPanna:
      return on_this_half ? std::optional(std::string(panna)) : std::nullopt;
    case SettleBy::kJodi:
      return close ? std::optional(Ank(open_panna) + Ank(panna)) : std::nullopt;
    case SettleBy::kHalfSangamA:
      return close ? std::optional(std::string(open_panna) + "-" + Ank(panna)) : std::nullopt;
    case SettleBy::kHalfSangamB:
      return close ? std::optional(Ank(open_panna) + "-" + std::string(panna)) : std::nullopt;
    case SettleBy::kFullSangam:
      return close ? std::optional(std::string(open_panna) + "-" + std::string(panna))
                   : std::nullopt;
    case SettleBy::kByOperator:
      return std::nullopt;
  }
  return std::nullopt;
}

// The pending test in the WHERE clause lets a line be settled once: a second attempt changes no
// row and returns an error before the wallet is touched.
Status Settle(Database& db,
              const LineRow& line,
              LineOutcome outcome,
              Paise winning,
              int64_t now_unix) {
  Result<int> changed = db.Run(
      "UPDATE bet_lines SET status = ?, winning = ?, settled_at = ? WHERE id = ? AND status = ?",
      outcome == LineOutcome::kWon ? kWon : kLost, winning, now_unix, line.id, kPending);
  if (!changed.ok())
    return changed.error();
  if (*changed != 1)
    return Error{"line already settled", ""};
  // A lost line goes through the ledger too, with its stake and a winning of 0.
  Result<Balances> after =
      SettleStake(db, line.user, line.amount, winning, "line " + std::to_string(line.id), now_unix);
  if (!after.ok())
    return after.error();
  return Status::Ok();
}

// Reads by position, so both queries must select id, user, game type, half, number and amount in
// this order; extra columns go after them.
LineRow ReadLine(const Statement& row) {
  return LineRow{
      row.Int(0),  row.Int(1), static_cast<int>(row.Int(2)), static_cast<int>(row.Int(3)),
      row.Text(4), row.Int(5)};
}

}  // namespace

Result<SettlementSummary> SettleMarketHalf(Database& db,
                                           int market_id,
                                           games::Half half,
                                           std::string_view panna,
                                           const SettlementContext& context) {
  if (!games::PannaKindOf(panna))
    return Error{"result is not a panna: " + std::string(panna), ""};
  // Jodi and sangam numbers are built from both pannas, so a close result is refused before a line
  // is read if the open one is not a panna.
  if (half == games::Half::kClose && !games::PannaKindOf(context.open_panna)) {
    return Error{"the close result needs the day's open result", ""};
  }
  // Both halves are loaded, because a close result also decides jodi and sangam lines stored on
  // the open half. Lines with a linked market are left out here.
  Result<Statement> pending = db.Query(
      "SELECT id, user_id, game_type, half, number, amount FROM bet_lines"
      " WHERE market_id = ? AND day = ? AND status = ? AND link_market_id IS NULL ORDER BY id",
      market_id, context.day, kPending);
  if (!pending.ok())
    return pending.error();
  // Rows are collected before settling starts, so the updates do not change status under a query
  // that is still filtering on it.
  std::vector<LineRow> lines;
  while (true) {
    Result<bool> row = pending->Step();
    if (!row.ok())
      return row.error();
    if (!*row)
      break;
    lines.push_back(ReadLine(*pending));
  }

  SettlementSummary summary;
  for (const LineRow& line : lines) {
    std::optional<std::string> wins = WinningNumber(line, half, panna, context.open_panna);
    if (!wins)
      continue;
    const bool won = line.number == *wins;
    // A 20 rupee jodi at the default rate pays 2000 x 9500 / 100 = 190000 paise, which is 1900
    // rupees.
    const Paise winning = won ? context.rates.Winnings(PayoutOf(line), line.amount) : 0;
    // A failure here leaves the earlier lines of the loop already written; the caller has to roll
    // back.
    if (Status s = Settle(db, line, won ? LineOutcome::kWon : LineOutcome::kLost, winning,
                          context.now_unix);
        !s.ok()) {
      return s.error();
    }
    ++summary.settled;
    if (won) {
      ++summary.won;
      summary.paid += winning;
    }
  }
  return summary;
}

// Works on a pending line of whatever game, without asking whether a result was declared.
Result<HandSettlement> SettleLineByHand(Database& db,
                                        int64_t line_id,
                                        LineOutcome outcome,
                                        std::optional<Paise> amount,
                                        const PayoutRates& rates,
                                        int64_t now_unix) {
  Result<Statement> found = db.Query(
      "SELECT id, user_id, game_type, half, number, amount, status FROM bet_lines WHERE id = ?",
      line_id);
  if (!found.ok())
    return found.error();
  Result<bool> row = found->Step();
  if (!row.ok())
    return row.error();
  if (!*row)
    return Error{"no bet line " + std::to_string(line_id), ""};
  // Gives the operator a clear message; Settle tests the status again when it writes.
  if (found->Int(6) != kPending)
    return Error{"bet line " + std::to_string(line_id) + " is already settled", ""};
  LineRow line = ReadLine(*found);
  Paise winning = 0;
  // The test is whether an amount was given, not its value, so an explicit 0 pays 0. For a lost
  // line the amount is ignored.
  if (outcome == LineOutcome::kWon)
    winning = amount ? *amount : rates.Winnings(PayoutOf(line), line.amount);
  if (Status s = Settle(db, line, outcome, winning, now_unix); !s.ok())
    return s.error();
  return HandSettlement{line.id, line.user, winning};
}

}  // namespace server::bets
