#include "server/bets/market_hours.h"

#include <optional>
#include <string>
#include <string_view>

#include "server/markets/local_day.h"
#include "server/markets/market_store.h"

namespace server::bets {

namespace {

// A market's hours with its result of one day, read in one query: a bet checks them
// for each half it names inside its group's transaction.
struct MarketDay {
  markets::Market market;
  markets::DayResult result;
};

Result<std::optional<MarketDay>> FindMarketDay(Database& db, int market_id, std::string_view day) {
  Result<Statement> row = db.Query(
      "SELECT m.id, m.name, m.open_time, m.close_time, r.open_panna, r.close_panna"
      " FROM markets m LEFT JOIN market_results r ON r.market_id = m.id AND r.day = ?"
      " WHERE m.id = ?",
      day, market_id);
  if (!row.ok())
    return row.error();
  Result<bool> found = row->Step();
  if (!found.ok())
    return found.error();
  if (!*found)
    return std::optional<MarketDay>();
  MarketDay read{
      markets::Market{static_cast<int>(row->Int(0)), row->Text(1), row->Text(2), row->Text(3)}, {}};
  if (!row->IsNull(4))
    read.result.open_panna = row->Text(4);
  if (!row->IsNull(5))
    read.result.close_panna = row->Text(5);
  return std::optional<MarketDay>(std::move(read));
}

}  // namespace

Status CheckHalvesOpen(Database& db,
                       const std::vector<games::MarketHalf>& halves,
                       const ServerClock& clock) {
  const int now = clock.LocalNow().SecondsOfDay();
  const std::string day = markets::LocalDay(clock);
  for (const games::MarketHalf& half : halves) {
    Result<std::optional<MarketDay>> found = FindMarketDay(db, half.market_id, day);
    if (!found.ok())
      return found.error();
    if (!found->has_value())
      return Error{"Unknown market", ""};
    const MarketDay& market_day = **found;
    // An unreadable time never lies ahead, as on the client.
    if (!markets::IsHalfOpen(market_day.market, half.half, now))
      return Error{kMarketClosed, ""};
    // A declared half is closed whatever the clock says: its lines could never settle.
    const auto& panna = half.half == games::Half::kOpen ? market_day.result.open_panna
                                                        : market_day.result.close_panna;
    if (panna.has_value()) {
      return Error{"Result already declared for " + market_day.market.name +
                       (half.half == games::Half::kOpen ? " open" : " close") +
                       ", betting is closed",
                   ""};
    }
  }
  return Status::Ok();
}

Status CheckMarketKnown(Database& db, int market_id) {
  Result<std::optional<markets::Market>> market = markets::FindMarket(db, market_id);
  if (!market.ok())
    return market.error();
  if (!market->has_value())
    return Error{"Unknown market", ""};
  return Status::Ok();
}

}  // namespace server::bets
