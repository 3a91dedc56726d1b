// Settling bet lines. When the operator declares a half's result, every pending line of
// the main game that the result decides is settled as won or lost by its number, and
// winnings are credited, inside the caller's transaction (the one that records the
// result). The open result decides ank and panna lines of the open half; the close
// result decides those of the close half and, with the open result, jodi and sangam
// lines. Ghara, range and CP sangam lines wait for the operator (SettleLineByHand).
//
//   Transaction tx(db);  ... record the result ...
//   Result<SettlementSummary> s = SettleMarketHalf(db, 3, games::Half::kClose, "459",
//       {.day = "2026-12-22", .open_panna = "127", .rates = rates, .now_unix = now});
//
// Threads: the thread that owns the connection, inside a Transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/bets/payout_rates.h"
#include "server/core/database.h"
#include "server/core/money.h"
#include "server/core/result.h"
#include "server/core/sessions.h"
#include "server/games/market_half.h"

namespace server::bets {

struct SettlementContext {
  std::string_view day;         // "YYYY-MM-DD": lines placed on this local day
  std::string_view open_panna;  // the day's open result; needed to settle the close half
  const PayoutRates& rates;
  int64_t now_unix = 0;
};

struct SettlementSummary {
  int settled = 0;
  int won = 0;
  Paise paid = 0;
};

Result<SettlementSummary> SettleMarketHalf(Database& db,
                                           int market_id,
                                           games::Half half,
                                           std::string_view panna,
                                           const SettlementContext& context);

enum class LineOutcome { kWon, kLost };

struct HandSettlement {
  int64_t line_id = 0;
  UserId user = 0;
  Paise winning = 0;
};

// Settles one pending line as the operator decides. A won line pays `amount` when
// given, else its stake times the rate of its game.
Result<HandSettlement> SettleLineByHand(Database& db,
                                        int64_t line_id,
                                        LineOutcome outcome,
                                        std::optional<Paise> amount,
                                        const PayoutRates& rates,
                                        int64_t now_unix);

}  // namespace server::bets
