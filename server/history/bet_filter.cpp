/*
 * Turns the history screen's filter text into two bit masks and a sorted market list, and writes
 * that list out again as JSON text for binding. The parser eats one clause at a time from the
 * front and gives up at the first one that does not fit, so a caller gets the whole filter or
 * nothing. An empty text is a valid filter that narrows nothing.
 */
#include "server/history/bet_filter.h"

#include <algorithm>
#include <charconv>

namespace server::history {
namespace {

constexpr std::string_view kClauseHead = " AND `";
constexpr std::string_view kColumnEnd = "`='";

// A whole number in canonical decimal (no sign, no leading zero) within int range,
// exactly what the screen writes back after reading a market id.
std::optional<int> ParseCanonicalInt(std::string_view digits) {
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  // Digits alone can still be too large: 2147483648 overflows a 32-bit int and is refused through
  // the error code.
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<BetFilter> ParseBetFilter(std::string_view text) {
  BetFilter filter;
  while (!text.empty()) {
    if (!text.starts_with(kClauseHead))
      return std::nullopt;
    text.remove_prefix(kClauseHead.size());
    size_t column_end = text.find(kColumnEnd);
    if (column_end == std::string_view::npos)
      return std::nullopt;
    std::string_view column = text.substr(0, column_end);
    // The column view stays valid, since this moves only the start of text and not the characters.
    text.remove_prefix(column_end + kColumnEnd.size());
    size_t value_end = text.find('\'');
    if (value_end == std::string_view::npos)
      return std::nullopt;
    std::optional<int> value = ParseCanonicalInt(text.substr(0, value_end));
    text.remove_prefix(value_end + 1);
    if (!value)
      return std::nullopt;

    // Repeated clauses widen the choice although the text says AND: openclose 1 and then 2 gives
    // mask 6, either half.
    if (column == "openclose" && (*value == 1 || *value == 2)) {
      filter.half_mask |= 1u << *value;
    } else if (column == "status" && *value <= 2) {
      filter.state_mask |= 1u << *value;
    } else if (column == "market") {
      // Inserting at the lower bound keeps the list ascending, and a repeated id neither enters it
      // nor counts towards the cap.
      auto at = std::lower_bound(filter.markets.begin(), filter.markets.end(), *value);
      if (at == filter.markets.end() || *at != *value) {
        if (filter.markets.size() == kMaxFilterMarkets)
          return std::nullopt;
        filter.markets.insert(at, *value);
      }
    } else {
      return std::nullopt;
    }
  }
  return filter;
}

// No markets gives exactly "[]", the text the history statement compares with to skip its market
// test.
std::string MarketsAsJsonArray(const BetFilter& filter) {
  std::string json = "[";
  for (size_t i = 0; i < filter.markets.size(); ++i) {
    if (i > 0)
      json += ',';
    json += std::to_string(filter.markets[i]);
  }
  json += ']';
  return json;
}

}  // namespace server::history
