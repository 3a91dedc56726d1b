/*
 * Writes one bet in three steps that build on each other: the request row, the wallet debit and
 * the bet lines. The id of the request row ties the other two to it.
 */
#include "server/bets/bet_store.h"

namespace server::bets {

// An error can come back after some rows are already written, so the caller must roll its
// transaction back on failure.
Result<Balances> RecordBet(Database& db,
                           UserId user,
                           const BetRequestFacts& facts,
                           const games::ValidatedBet& bet,
                           std::string_view day,
                           int64_t now_unix) {
  Result<int64_t> request = db.Insert(
      "INSERT INTO bet_requests (user_id, kind, game_type, market_id, opneclose,"
      " market_halves, second, amount, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      user, static_cast<int>(facts.kind), bet.type->code, facts.market_id, facts.opneclose,
      facts.market_halves, facts.second, bet.total, now_unix);
  if (!request.ok())
    return request.error();
  const int64_t request_id = *request;

  // The debit's text carries the request id, as in "bet 17", which is why the request row is
  // inserted first.
  Result<Balances> after =
      DebitForBet(db, user, bet.total, "bet " + std::to_string(request_id), now_unix);
  if (!after.ok())
    return after;

  // Prepared once and reset for each line, so a slip with many lines does not prepare the same SQL
  // again.
  Result<Statement> insert = db.Prepare(
      "INSERT INTO bet_lines (request_id, user_id, game_type, market_id, half, day, number,"
      " number_value, link_market_id, link_half, link_number, amount, created_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  if (!insert.ok())
    return insert.error();
  for (const games::PlacedLine& line : bet.lines) {
    // These stay empty for a line without a link, so all three link columns are filled together or
    // not at all.
    std::optional<int> link_market;
    std::optional<int> link_half;
    std::optional<std::string> link_number;
    if (line.link_on) {
      link_market = line.link_on->market_id;
      link_half = static_cast<int>(line.link_on->half);
      link_number = line.link_number;
    }
    insert->Reset();
    insert->BindAll(request_id, user, bet.type->code, line.on.market_id,
                    static_cast<int>(line.on.half), day, line.number, line.number_value,
                    link_market, link_half, link_number, line.amount, now_unix);
    if (Status s = insert->Run(); !s.ok())
      return s.error();
  }
  // The balances are those right after the debit; inserting the lines does not change them.
  return after;
}

}  // namespace server::bets
