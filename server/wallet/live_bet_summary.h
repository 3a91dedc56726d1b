// The Lobby's live-bet panel: the market of the user's latest bet today, with what the
// user staked and won on that market today.
//
//   Result<LiveBetSummary> live = ReadLiveBetSummary(db, user, "2026-12-22");
//
// Threads: the thread that owns the connection.
#pragma once

#include <string>
#include <string_view>

#include "server/core/database.h"
#include "server/core/money.h"
#include "server/core/result.h"
#include "server/core/sessions.h"

namespace server::wallet {

struct LiveBetSummary {
  std::string market_name;  // empty when the user has no bet today
  Paise total_bet = 0;
  Paise total_win = 0;
};

Result<LiveBetSummary> ReadLiveBetSummary(Database& db, UserId user, std::string_view day);

}  // namespace server::wallet
