// libFuzzer entry for the bet documents and their validation. With clang it builds as a
// fuzzer (-fsanitize=fuzzer); with g++ the replay test feeds it the corpus folder.
//
// Input: the first byte picks the endpoint and game type, the second the market-half
// list, the rest is the document. Invariants besides "never crashes": an accepted bet
// debits exactly the sum of its lines, no line is below the minimum, and every line is
// on a market-half the request named.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/games/bet_slip.h"

namespace {

using namespace server;
using namespace server::games;

constexpr std::string_view kHalfLists[] = {"31", "31,52", "32", "11,11,42", "51,", "999999"};

void CheckInvariants(const ValidatedBet& bet, Paise amount) {
  Paise sum = 0;
  for (const PlacedLine& line : bet.lines) {
    if (line.amount < kMinLineAmount)
      std::abort();
    if (std::find(bet.halves.begin(), bet.halves.end(), line.on) == bet.halves.end())
      std::abort();
    sum += line.amount;
  }
  if (sum != bet.total || bet.lines.empty())
    std::abort();
  if (bet.total != amount && RoundToRupeesHalfEven(bet.total) != amount)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2)
    return 0;
  const int game_type = data[0] % 27;
  const int endpoint = data[0] / 27 % 3;
  const std::string_view halves = kHalfLists[data[1] % std::size(kHalfLists)];
  const std::string_view document(reinterpret_cast<const char*>(data + 2), size - 2);
  // Try the amount the document most likely adds up to, and one that cannot.
  for (Paise amount : {Rupees(10), Rupees(30), Paise{1}}) {
    Result<ValidatedBet> bet =
        endpoint == 0   ? ValidateMainSlip(game_type, document, halves, amount)
        : endpoint == 1 ? ValidateSpecialBet(game_type, document, halves, amount)
                        : ValidateGharaBet(game_type, document, {3, Half::kOpen}, amount);
    if (bet.ok())
      CheckInvariants(*bet, amount);
  }
  return 0;
}
