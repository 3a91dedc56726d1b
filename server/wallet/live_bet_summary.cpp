/*
 * Finds the market of a user's newest bet line on the given day and, in the same query, totals
 * that user's stakes and winnings there.
 */
#include "server/wallet/live_bet_summary.h"

#include "server/markets/collect_rows.h"

namespace server::wallet {

Result<LiveBetSummary> ReadLiveBetSummary(Database& db, UserId user, std::string_view day) {
  Result<std::optional<LiveBetSummary>> live =
      markets::FirstRow(db.Query("WITH latest AS ("
                                 "  SELECT market_id FROM bet_lines WHERE user_id = ?1 AND day = ?2"
                                 "  ORDER BY id DESC LIMIT 1)"
                                 " SELECT coalesce(m.name, ''), sum(l.amount), sum(l.winning)"
                                 " FROM latest JOIN bet_lines l ON l.market_id = latest.market_id"
                                 " LEFT JOIN markets m ON m.id = latest.market_id"
                                 " WHERE l.user_id = ?1 AND l.day = ?2"
                                 " GROUP BY latest.market_id, m.name",
                                 user, day),
                        [](const Statement& row) {
                          return LiveBetSummary{row.Text(0), row.Int(1), row.Int(2)};
                        });
  if (!live.ok())
    return live.error();
  // With no bet that day GROUP BY yields no row, so the default summary is returned instead.
  return live->value_or(LiveBetSummary{});
}

}  // namespace server::wallet
