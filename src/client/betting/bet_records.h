// The bet lines of the main bet slip as they go to "betplace.php" in the "SelectBtn" field:
//   {"bets":[{"value":10,"index":"127"},{"value":20,"index":"5"}]}
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/record_binding.h"

namespace client {

struct BetNumber {
  std::int64_t value = 0;  // the stake on this number, in whole currency units
  std::string index;       // the number bet on, as decimal text
};
MATKA_JSON_FIELDS(BetNumber, value, index)

struct BetNumberList {
  std::vector<BetNumber> bets;
};
MATKA_JSON_FIELDS(BetNumberList, bets)

}  // namespace client
