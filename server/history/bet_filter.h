// The bet history's filter text, parsed by a strict grammar. The history screen sends
// a concatenation of clauses of the form " AND `column`='value'" (no separator between
// clauses); only three columns and whole-number values exist, so anything else is
// refused rather than interpreted. The parsed values are bound into a fixed statement.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::history {

struct BetFilter {
  // Bit h set: bets on half h (1 open, 2 close) are wanted. 0: every half.
  uint32_t half_mask = 0;
  // Bit s set: bets in filter state s (0, 1 or 2) are wanted. 0: every state.
  uint32_t state_mask = 0;
  // Market ids, ascending and distinct. Empty: every market.
  std::vector<int> markets;

  bool operator==(const BetFilter&) const = default;
};

// More distinct market clauses than this are refused; the operator has far fewer markets.
inline constexpr size_t kMaxFilterMarkets = 64;

// Returns nothing when `text` is not a sequence of well-formed clauses.
std::optional<BetFilter> ParseBetFilter(std::string_view text);

// The market ids as a JSON array text ("[3,7]"), bound as one parameter.
std::string MarketsAsJsonArray(const BetFilter& filter);

}  // namespace server::history
