/*
 * Checks the special game's typed numbers, then works out the halves they cover, the total and the
 * bet text; each function uses only its arguments, so the caller carries results from one to the
 * next.
 */
#include "client/betting/special_bet.h"

#include <algorithm>
#include <cmath>

#include "client/betting/panna_terms.h"
#include "client/foundation/decimal_text.h"
#include "client/foundation/game_catalog.h"

namespace client {

bool CheckSpecialNumber(int game, std::string_view number) {
  switch (game) {
    case game_code::kSingleAnk:
      return number.size() == 1;
    case game_code::kJodi:
      return number.size() == 2;
    case game_code::kSinglePana:
    case game_code::kDoublePana:
    case game_code::kTriplePana:
      // The length is tested as well because IsInPannaSet accepts "0" as 000, which is not a full
      // three-digit entry.
      return number.size() == 3 && IsInPannaSet(number);
    default:
      return false;
  }
}

// Keeps the order of first appearance: picked 4, 7, 4 with special half 9 gives 4, 7, 9.
std::vector<int> SpecialMarketHalves(std::span<const int> picked, int special_half) {
  std::vector<int> halves;
  for (int code : picked) {
    if (std::find(halves.begin(), halves.end(), code) == halves.end())
      halves.push_back(code);
  }
  if (std::find(halves.begin(), halves.end(), special_half) == halves.end())
    halves.push_back(special_half);
  return halves;
}

std::int32_t SpecialTotal(std::span<const SpecialBet> bets, std::size_t halves) {
  float sum = 0;
  for (const SpecialBet& bet : bets)
    sum += bet.second;
  // lrint rounds in the current mode, which is to nearest with ties to even.
  return static_cast<std::int32_t>(std::lrint(sum * static_cast<float>(halves)));
}

std::string CreateJson(std::span<const SpecialBet> bets) {
  std::string json = "{\n  \"FinalBettArray1\": [\n";
  for (std::size_t k = 0; k < bets.size(); ++k) {
    if (k > 0)
      json += ",\n";
    json += "    {\n      \"Name\": \"" + bets[k].first +
            "\",\n      \"Value\": " + DecimalText(bets[k].second) + "\n    }";
  }
  return json + "\n  ]\n}";
}

}  // namespace client
