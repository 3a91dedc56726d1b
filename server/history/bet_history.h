// One page of a user's bet lines, newest first, narrowed by a parsed filter.
//
//   Result<BetHistoryPage> page = ReadBetHistory(db, user, filter, 2);
//
// Threads: the thread that owns the connection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/core/database.h"
#include "server/core/json_writer.h"
#include "server/core/money.h"
#include "server/core/result.h"
#include "server/core/server_clock.h"
#include "server/core/sessions.h"
#include "server/history/bet_filter.h"

namespace server::history {

inline constexpr int kHistoryPageSize = 20;

struct BetHistoryLine {
  std::string market_name;
  Paise amount = 0;
  int game_type = 0;
  int64_t number_value = 0;
  std::string number;
  int half = 0;
  int64_t created_at = 0;
  Paise winning = 0;
};

struct BetHistoryPage {
  std::vector<BetHistoryLine> lines;
  int64_t total_records = 0;
  int64_t total_pages = 1;  // at least 1, so an empty list still reads as page 1 of 1
};

// `page` counts from 1; a page past the end holds no lines.
Result<BetHistoryPage> ReadBetHistory(Database& db,
                                      UserId user,
                                      const BetFilter& filter,
                                      int64_t page);

// Appends a line's fields as the client's bet rows read them ("marketname" to "winning").
JsonObject& AddBetLineFields(JsonObject& row, const BetHistoryLine& line, const ServerClock& clock);

}  // namespace server::history
