/*
 * Cuts the list at its commas, turns each piece into a market and half, and keeps the distinct
 * ones. A single bad piece refuses the whole list. An empty piece is bad too, so "", "31," and
 * "31,,52" all fail.
 */
#include "server/games/market_half.h"

#include <algorithm>

namespace server::games {
namespace {

constexpr int kMaxMarketId = 9999;

Result<MarketHalf> ParseCode(std::string_view text) {
  Error bad{"Invalid market selection", "bad market-half code"};
  if (text.size() < 2 || text.size() > 5 || text[0] == '0')
    return bad;
  // "122" splits into market 12 and half '2'. Five characters leave at most four digits, so the
  // sum cannot overflow.
  int market = 0;
  for (char c : text.substr(0, text.size() - 1)) {
    if (c < '0' || c > '9')
      return bad;
    market = market * 10 + (c - '0');
  }
  char half = text.back();
  if (market < 1 || market > kMaxMarketId || (half != '1' && half != '2'))
    return bad;
  return MarketHalf{market, half == '1' ? Half::kOpen : Half::kClose};
}

}  // namespace

Result<std::vector<MarketHalf>> ParseMarketHalfList(std::string_view text) {
  std::vector<MarketHalf> halves;
  size_t pos = 0;
  size_t named = 0;
  while (true) {
    size_t comma = text.find(',', pos);
    Result<MarketHalf> half = ParseCode(text.substr(pos, comma - pos));
    if (!half.ok())
      return half.error();
    // Repeats count towards the limit, which bounds the work as well as the result.
    if (++named > kMaxMarketHalves)
      return Error{"Too many markets selected", "code list too long"};
    if (std::find(halves.begin(), halves.end(), *half) == halves.end())
      halves.push_back(*half);
    if (comma == std::string_view::npos)
      break;
    pos = comma + 1;
  }
  return halves;
}

}  // namespace server::games
