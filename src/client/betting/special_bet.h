// The special game's computations: the number rule of the typed bets, the totals over the
// market-halves and the bet document sent in "marketjsom":
//   {
//     "FinalBettArray1": [
//       {
//         "Name": "123",
//         "Value": 10
//       }
//     ]
//   }
//
// Threads: pure functions; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace client {

using SpecialBet = std::pair<std::string, float>;

// Game 1: one character; 2: two characters; 3 to 5: a panna of any of the three tables;
// any other game: never.
bool CheckSpecialNumber(int game, std::string_view number);

// The market-halves a special bet covers: the picked ones and the special market's half,
// each counted once.
std::vector<int> SpecialMarketHalves(std::span<const int> picked, int special_half);

// The sum of the amounts times `halves`, in single precision, to the nearest whole number
// with halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
std::int32_t SpecialTotal(std::span<const SpecialBet> bets, std::size_t halves);

std::string CreateJson(std::span<const SpecialBet> bets);

}  // namespace client
