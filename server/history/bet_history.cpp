/*
 * Reads one page of a user's bet lines in two steps: a count that yields the totals, then the rows
 * themselves. Both queries share the same FROM and WHERE text and the same first four parameters,
 * so totals and lines follow one filter. AddBetLineFields then turns a line into the JSON fields
 * the client reads.
 */
#include "server/history/bet_history.h"

#include <algorithm>

#include "server/markets/collect_rows.h"

namespace server::history {
namespace {

// One fixed statement for every filter: an empty mask or market list means "any".
// ?1 user, ?2 half mask, ?3 state mask, ?4 market ids as a JSON array, matched as a
// comma-separated list so that the statement reads the same on either database.
constexpr char kFilteredLines[] =
    " FROM bet_lines l LEFT JOIN markets m ON m.id = l.market_id"
    " WHERE l.user_id = ?1"
    " AND (?2 = 0 OR ((?2 >> CAST(l.half AS INT)) & 1) = 1)"
    " AND (?3 = 0 OR ((?3 >> CAST(l.status AS INT)) & 1) = 1)"
    " AND (?4 = '[]' OR replace(replace(?4, '[', ','), ']', ',') LIKE '%,' || l.market_id || ',%')";

}  // namespace

// The key spellings are part of the reply and must stay as they are. "panna" carries the game
// type, and "number" loses the zero padding that "numberstring" keeps: 5 against "05".
JsonObject& AddBetLineFields(JsonObject& row,
                             const BetHistoryLine& line,
                             const ServerClock& clock) {
  return row.Text("marketname", line.market_name)
      .Money("amount", line.amount)
      .Int("panna", line.game_type)
      .Int("number", line.number_value)
      .Text("numberstring", line.number)
      .Int("opneclose", line.half)
      .Text("time", clock.FormatLocal(line.created_at))
      .Money("winning", line.winning);
}

Result<BetHistoryPage> ReadBetHistory(Database& db,
                                      UserId user,
                                      const BetFilter& filter,
                                      int64_t page) {
  // The statement rewrites "[3,7]" to ",3,7," and looks for ",7,", so market 7 matches and market
  // 17 does not.
  const std::string markets = MarketsAsJsonArray(filter);
  // The statement shifts the mask by the line's half: mask 2 wants half 1, as 2 >> 1 is 1, while
  // half 2 gives 0.
  const auto half_mask = static_cast<int64_t>(filter.half_mask);
  const auto state_mask = static_cast<int64_t>(filter.state_mask);

  Result<std::optional<int64_t>> count = db.QueryInt(
      std::string("SELECT count(*)") + kFilteredLines, user, half_mask, state_mask, markets);
  if (!count.ok())
    return count.error();

  BetHistoryPage result;
  result.total_records = count->value_or(0);
  // Rounds up: 41 records make (41 + 19) / 20 = 3 pages, and no records still make one.
  result.total_pages =
      std::max<int64_t>(1, (result.total_records + kHistoryPageSize - 1) / kHistoryPageSize);
  // Returning here keeps the totals for the reply and saves the second query. It also bounds the
  // offset computed below; page must be at least 1, or that offset would be negative.
  if (page > result.total_pages)
    return result;

  // The left join keeps a line whose market row is missing, and coalesce gives it an empty name.
  // Page 3 skips (3 - 1) * 20 = 40 lines.
  Result<std::vector<BetHistoryLine>> lines = markets::CollectRows(
      db.Query(std::string("SELECT coalesce(m.name, ''), l.amount, l.game_type, l.number_value,"
                           " l.number, l.half, l.created_at, l.winning") +
                   kFilteredLines + " ORDER BY l.id DESC LIMIT ?5 OFFSET ?6",
               user, half_mask, state_mask, markets, int64_t{kHistoryPageSize},
               (page - 1) * kHistoryPageSize),
      [](const Statement& row) {
        // Columns are read by position, so the SELECT list, these indexes and the order of
        // BetHistoryLine's fields must change together.
        return BetHistoryLine{row.Text(0), row.Int(1),  static_cast<int>(row.Int(2)),
                              row.Int(3),  row.Text(4), static_cast<int>(row.Int(5)),
                              row.Int(6),  row.Int(7)};
      });
  if (!lines.ok())
    return lines.error();
  result.lines = std::move(*lines);
  return result;
}

}  // namespace server::history
