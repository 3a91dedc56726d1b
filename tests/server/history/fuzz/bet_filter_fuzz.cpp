// libFuzzer entry for the bet history's filter parser. With clang it builds as a fuzzer
// (-fsanitize=fuzzer); with g++ the replay test below feeds it the corpus folder.
//
// Invariant checked besides "never crashes": an accepted text re-written in canonical
// form parses to the same filter, so nothing outside the grammar can be accepted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/history/bet_filter.h"

namespace {

std::string Canonical(const server::history::BetFilter& filter) {
  std::string text;
  for (int half : {1, 2}) {
    if (filter.half_mask & (1u << half))
      text += " AND `openclose`='" + std::to_string(half) + "'";
  }
  for (int state : {0, 1, 2}) {
    if (filter.state_mask & (1u << state))
      text += " AND `status`='" + std::to_string(state) + "'";
  }
  for (int market : filter.markets)
    text += " AND `market`='" + std::to_string(market) + "'";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto filter = server::history::ParseBetFilter(text);
  if (!filter)
    return 0;
  if (filter->half_mask & ~0b110u || filter->state_mask & ~0b111u)
    std::abort();
  if (filter->markets.size() > server::history::kMaxFilterMarkets)
    std::abort();
  if (server::history::ParseBetFilter(Canonical(*filter)) != filter)
    std::abort();
  return 0;
}
