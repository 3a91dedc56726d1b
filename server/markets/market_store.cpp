/*
 * Reads and writes markets and their daily results, and derives betting state and result text from
 * them. Queries pass through CollectRows or FirstRow, with ReadMarket and ReadResult picking
 * columns by position, so a query's column order is tied to its reader. AddMarket, EditMarket and
 * DeclareResult check their input before they write and return an Error with a message when it
 * fails. DeclareResult fills a day's row in two calls, open half first, and reads the row before
 * changing it.
 */
#include "server/markets/market_store.h"

#include "server/games/number_tables.h"
#include "server/markets/collect_rows.h"

namespace server::markets {
namespace {

constexpr size_t kMaxNameLength = 60;

// Expects id, name, open_time and close_time as columns 0 to 3; a joined query must put its
// further columns after them.
Market ReadMarket(const Statement& row) {
  return Market{static_cast<int>(row.Int(0)), row.Text(1), row.Text(2), row.Text(3)};
}

// The open panna sits at `first_column` and the close panna right after it: 0 for a bare result, 1
// behind a key, 4 behind a market. NULL leaves the optional empty, so a join that found no result
// row reads as an undeclared day.
DayResult ReadResult(const Statement& row, int first_column) {
  DayResult result;
  if (!row.IsNull(first_column))
    result.open_panna = row.Text(first_column);
  if (!row.IsNull(first_column + 1))
    result.close_panna = row.Text(first_column + 1);
  return result;
}

// Shared by AddMarket and EditMarket, so both keep the same rules. Equal open and close times
// pass, which the demo needs when its times are clamped near midnight.
Status CheckFields(std::string_view name, std::string_view open_time, std::string_view close_time) {
  if (name.empty() || name.size() > kMaxNameLength) {
    return Error{"Market name must be 1 to 60 characters", ""};
  }
  if (!MinutesOfDay(open_time) || !MinutesOfDay(close_time)) {
    return Error{"Market times must be HH:mm between 00:00 and 23:59", ""};
  }
  return Status::Ok();
}

}  // namespace

std::optional<int> MinutesOfDay(std::string_view hh_mm) {
  if (hh_mm.size() != 5 || hh_mm[2] != ':')
    return std::nullopt;
  // Skips index 2, the colon. Once these four are known to be digits, the subtractions below give
  // 0 to 9: "12:05" becomes 12 * 60 + 5 = 725.
  for (size_t i : {0, 1, 3, 4}) {
    if (hh_mm[i] < '0' || hh_mm[i] > '9')
      return std::nullopt;
  }
  const int hours = (hh_mm[0] - '0') * 10 + (hh_mm[1] - '0');
  const int minutes = (hh_mm[3] - '0') * 10 + (hh_mm[4] - '0');
  if (hours > 23 || minutes > 59)
    return std::nullopt;
  return hours * 60 + minutes;
}

bool IsHalfOpen(const Market& market, MarketHalf half, int seconds_of_day) {
  std::optional<int> end =
      MinutesOfDay(half == MarketHalf::kOpen ? market.open_time : market.close_time);
  // The end itself no longer counts as open: for "10:00" the limit is 36000, so second 35999 takes
  // bets and 36000 does not. A time that cannot be parsed makes the half closed.
  return end && *end * 60 > seconds_of_day;
}

// For pannas 123 and 459 the text grows from "123-6" to "123-68-459", the two middle digits being
// the ank of each half. Without an open panna the close one is not looked at.
std::string ResultText(const DayResult& result) {
  if (!result.open_panna)
    return "***-**-***";
  std::string text =
      *result.open_panna + "-" + std::to_string(games::AnkOfPanna(*result.open_panna));
  if (!result.close_panna)
    return text;
  return text + std::to_string(games::AnkOfPanna(*result.close_panna)) + "-" + *result.close_panna;
}

Result<std::vector<Market>> ListMarkets(Database& db) {
  // The order by id makes a market's place in the list agree with its id.
  return CollectRows(db.Query("SELECT id, name, open_time, close_time FROM markets ORDER BY id"),
                     ReadMarket);
}

Result<std::optional<Market>> FindMarket(Database& db, int id) {
  return FirstRow(db.Query("SELECT id, name, open_time, close_time FROM markets WHERE id = ?", id),
                  ReadMarket);
}

Result<int> AddMarket(Database& db,
                      std::string_view name,
                      std::string_view open_time,
                      std::string_view close_time) {
  if (Status s = CheckFields(name, open_time, close_time); !s.ok())
    return s.error();
  // Ids must stay 1..n without gaps; markets are never deleted, so the next id is n + 1.
  Result<std::optional<int64_t>> count = db.QueryInt("SELECT count(*) FROM markets");
  if (!count.ok())
    return count.error();
  const int id = static_cast<int>(count->value_or(0)) + 1;
  Result<int> added =
      db.Run("INSERT INTO markets (id, name, open_time, close_time) VALUES (?, ?, ?, ?)", id, name,
             open_time, close_time);
  if (!added.ok())
    return added.error();
  return id;
}

// Lays the given fields over the stored market and checks the merged whole, so an edit of one
// field still passes through every check. Fields left out are written back with their stored
// values.
Status EditMarket(Database& db, int id, const MarketEdit& edit) {
  Result<std::optional<Market>> found = FindMarket(db, id);
  if (!found.ok())
    return found.error();
  if (!found->has_value())
    return Error{"No market with id " + std::to_string(id), ""};
  Market market = **found;
  if (edit.name)
    market.name = *edit.name;
  if (edit.open_time)
    market.open_time = *edit.open_time;
  if (edit.close_time)
    market.close_time = *edit.close_time;
  if (Status s = CheckFields(market.name, market.open_time, market.close_time); !s.ok()) {
    return s;
  }
  return AsStatus(db.Run("UPDATE markets SET name = ?, open_time = ?, close_time = ? WHERE id = ?",
                         market.name, market.open_time, market.close_time, id));
}

Result<DayResult> ResultOfDay(Database& db, int market_id, std::string_view day) {
  Result<std::optional<DayResult>> found = FirstRow(
      db.Query("SELECT open_panna, close_panna FROM market_results WHERE market_id = ? AND day = ?",
               market_id, day),
      [](const Statement& row) { return ReadResult(row, 0); });
  if (!found.ok())
    return found.error();
  // No row becomes an empty DayResult, so an unknown market looks the same as an undeclared day.
  // DeclareResult therefore looks the market up itself.
  return found->value_or(DayResult{});
}

Result<std::optional<MarketDay>> FindMarketDay(Database& db, int market_id, std::string_view day) {
  // The day is matched in the join and not in WHERE, where it would drop a market that has no
  // result that day. This also makes `day` the first bound value.
  return FirstRow(
      db.Query("SELECT m.id, m.name, m.open_time, m.close_time, r.open_panna, r.close_panna"
               " FROM markets m LEFT JOIN market_results r ON r.market_id = m.id AND r.day = ?"
               " WHERE m.id = ?",
               day, market_id),
      [](const Statement& row) { return MarketDay{ReadMarket(row), ReadResult(row, 4)}; });
}

Result<std::map<int, DayResult>> ResultsOfDay(Database& db, std::string_view day) {
  auto rows = CollectRows(
      db.Query("SELECT market_id, open_panna, close_panna FROM market_results WHERE day = ?", day),
      [](const Statement& row) {
        return std::pair(static_cast<int>(row.Int(0)), ReadResult(row, 1));
      });
  if (!rows.ok())
    return rows.error();
  return std::map<int, DayResult>(rows->begin(), rows->end());
}

Result<std::map<std::string, DayResult>> ResultsBetween(Database& db,
                                                        int market_id,
                                                        std::string_view first_day,
                                                        std::string_view last_day) {
  // BETWEEN compares the days as text, which gives date order because year, month and day have
  // fixed widths and stand in that order.
  auto rows =
      CollectRows(db.Query("SELECT day, open_panna, close_panna FROM market_results"
                           " WHERE market_id = ? AND day BETWEEN ? AND ?",
                           market_id, first_day, last_day),
                  [](const Statement& row) { return std::pair(row.Text(0), ReadResult(row, 1)); });
  if (!rows.ok())
    return rows.error();
  return std::map<std::string, DayResult>(rows->begin(), rows->end());
}

Status DeclareResult(Database& db,
                     int market_id,
                     std::string_view day,
                     MarketHalf half,
                     std::string_view panna) {
  if (!games::PannaKindOf(panna)) {
    return Error{"Result must be a panna: three digits ascending, 0 counting as ten", ""};
  }
  Result<std::optional<Market>> market = FindMarket(db, market_id);
  if (!market.ok())
    return market.error();
  if (!market->has_value())
    return Error{"No market with id " + std::to_string(market_id), ""};
  Result<DayResult> current = ResultOfDay(db, market_id, day);
  if (!current.ok())
    return current.error();

  if (half == MarketHalf::kOpen) {
    if (current->open_panna)
      return Error{"The open result of that day is already declared", ""};
    // The conflict branch needs a unique (market_id, day). It can only fill a row whose open panna
    // is still NULL, as the check above has refused the rest.
    return AsStatus(
        db.Run("INSERT INTO market_results (market_id, day, open_panna) VALUES (?, ?, ?)"
               " ON CONFLICT (market_id, day) DO UPDATE SET open_panna = excluded.open_panna",
               market_id, day, panna));
  }
  // An open panna proves that the day's row exists, which the UPDATE below relies on: on a missing
  // row it would change nothing, and AsStatus would still report success because it drops the
  // count.
  if (!current->open_panna)
    return Error{"Declare the open result of that day first", ""};
  if (current->close_panna)
    return Error{"The close result of that day is already declared", ""};
  return AsStatus(
      db.Run("UPDATE market_results SET close_panna = ? WHERE market_id = ? AND day = ?", panna,
             market_id, day));
}

}  // namespace server::markets
