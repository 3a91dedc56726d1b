#include "server/bets/market_hours.h"

#include "server/markets/market_store.h"

namespace server::bets {

Status CheckHalvesOpen(Database& db,
                       const std::vector<games::MarketHalf>& halves,
                       const ServerClock& clock) {
  const int now = clock.LocalNow().SecondsOfDay();
  for (const games::MarketHalf& half : halves) {
    Result<std::optional<markets::Market>> market = markets::FindMarket(db, half.market_id);
    if (!market.ok())
      return market.error();
    if (!market->has_value())
      return Error{"Unknown market", ""};
    // An unreadable time never lies ahead, as on the client.
    if (!markets::IsHalfOpen(**market, half.half, now))
      return Error{kMarketClosed, ""};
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
