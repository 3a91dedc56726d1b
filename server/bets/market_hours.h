// Whether the market-halves a bet names still take bets by the server's clock: the open
// half until the market's open time, the close half until its close time (HH:mm of the
// server's local day, as the markets table keeps them), and neither once its result is
// declared for the day.
//
//   Status open = CheckHalvesOpen(db, bet.halves, clock);  // "Market Closed" when not
//
// Threads: the thread that owns the connection. A bet checks before it joins its group
// and again inside the group's transaction.
#pragma once

#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/server_clock.h"
#include "server/games/market_half.h"

namespace server::bets {

inline constexpr char kMarketClosed[] = "Market Closed";

Status CheckHalvesOpen(Database& db,
                       const std::vector<games::MarketHalf>& halves,
                       const ServerClock& clock);

Status CheckMarketKnown(Database& db, int market_id);

}  // namespace server::bets
