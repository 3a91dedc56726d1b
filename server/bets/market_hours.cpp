/*
 * Decides whether a bet may be taken now, by comparing each named half with the server's clock and
 * with the results stored for today. The first half that fails refuses the whole bet, and its
 * message is the one returned.
 */
#include "server/bets/market_hours.h"

#include <optional>
#include <string>

#include "server/markets/local_day.h"
#include "server/markets/market_store.h"

namespace server::bets {

// An empty list of halves passes, since there is nothing to refuse.
Status CheckHalvesOpen(Database& db,
                       const std::vector<games::MarketHalf>& halves,
                       const ServerClock& clock) {
  const int now = clock.LocalNow().SecondsOfDay();
  const std::string day = markets::LocalDay(clock);
  for (const games::MarketHalf& half : halves) {
    Result<std::optional<markets::MarketDay>> found =
        markets::FindMarketDay(db, half.market_id, day);
    if (!found.ok())
      return found.error();
    if (!found->has_value())
      return Error{"Unknown market", ""};
    const markets::MarketDay& market_day = **found;
    // An unreadable time never lies ahead, as on the client.
    if (!markets::IsHalfOpen(market_day.market, half.half, now))
      return Error{kMarketClosed, ""};
    // A declared half is closed whatever the clock says: its lines could never settle.
    const auto& panna = half.half == games::Half::kOpen ? market_day.result.open_panna
                                                        : market_day.result.close_panna;
    // The panna tested belongs to the half being bet on, so a declared open result does not by
    // itself close the close half.
    if (panna.has_value()) {
      return Error{"Result already declared for " + market_day.market.name +
                       (half.half == games::Half::kOpen ? " open" : " close") +
                       ", betting is closed",
                   ""};
    }
  }
  return Status::Ok();
}

// Tests existence alone; neither hours nor declared results are looked at here.
Status CheckMarketKnown(Database& db, int market_id) {
  Result<std::optional<markets::Market>> market = markets::FindMarket(db, market_id);
  if (!market.ok())
    return market.error();
  if (!market->has_value())
    return Error{"Unknown market", ""};
  return Status::Ok();
}

}  // namespace server::bets
