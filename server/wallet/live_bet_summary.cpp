#include "server/wallet/live_bet_summary.h"

namespace server::wallet {

Result<LiveBetSummary> ReadLiveBetSummary(Database& db, UserId user, std::string_view day) {
  Result<Statement> rows = db.Query(
      "WITH latest AS ("
      "  SELECT market_id FROM bet_lines WHERE user_id = ?1 AND day = ?2"
      "  ORDER BY id DESC LIMIT 1)"
      " SELECT coalesce(m.name, ''), sum(l.amount), sum(l.winning)"
      " FROM latest JOIN bet_lines l ON l.market_id = latest.market_id"
      " LEFT JOIN markets m ON m.id = latest.market_id"
      " WHERE l.user_id = ?1 AND l.day = ?2"
      " GROUP BY latest.market_id",
      user, day);
  if (!rows.ok())
    return rows.error();
  Result<bool> row = rows->Step();
  if (!row.ok())
    return row.error();
  if (!*row)
    return LiveBetSummary{};
  return LiveBetSummary{rows->Text(0), rows->Int(1), rows->Int(2)};
}

}  // namespace server::wallet
