// Market-half codes: the market id followed by 1 for the open half or 2 for the close
// half (31 is market 3 open, 122 market 12 close), and the comma-joined list of them
// that the bet forms send as "MarketCount".
//
//   Result<std::vector<MarketHalf>> halves = ParseMarketHalfList("31,52");
//
// Threads: pure functions; any thread.
#pragma once

#include <string_view>
#include <vector>

#include "server/core/result.h"

namespace server::games {

enum class Half { kOpen = 1, kClose = 2 };

struct MarketHalf {
  int market_id = 0;
  Half half = Half::kOpen;

  int Code() const { return market_id * 10 + static_cast<int>(half); }
  bool operator==(const MarketHalf&) const = default;
};

// Far more than a day's markets offer; a longer list is refused, not truncated.
inline constexpr size_t kMaxMarketHalves = 64;

// Distinct codes in first-seen order: the client may repeat the special market's code
// after a refused submission, and a half is bet on once however often it is named.
Result<std::vector<MarketHalf>> ParseMarketHalfList(std::string_view text);

}  // namespace server::games
