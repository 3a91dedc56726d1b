// The records of ghara betting. A ghara entry is one market with the numbers typed for its
// two halves ("A" for a half left empty); the entries become bet lines: ghara links
// (`BetData`) or range digits (`BetData1`), sent to "gharabetting.php" in "SelectBtn" as
//   {"Items":[{"market":"3","open":"123","close":"0","market1":"5","open1":"789","close1":1}]}
#pragma once

#include <string>
#include <vector>

#include "platform/json/record_binding.h"

namespace GameNamespace {

struct BetNumberGhara {
  std::string market;  // market id in decimal
  std::string Open;    // the open-half number as typed, or "A"
  std::string Close;   // the close-half number as typed, or "A"
};
MATKA_JSON_FIELDS(BetNumberGhara, market, Open, Close)

struct BetNumberGharaList {
  BetNumberGharaList() = default;
  explicit BetNumberGharaList(std::vector<BetNumberGhara> data) : BettingData(std::move(data)) {}
  std::vector<BetNumberGhara> BettingData;
};
MATKA_JSON_FIELDS(BetNumberGharaList, BettingData)

}  // namespace GameNamespace

namespace client {

using GameNamespace::BetNumberGhara;
using GameNamespace::BetNumberGharaList;

// The text that marks a half without a number.
inline constexpr char kAbsentHalf[] = "A";

// One ghara link: the start number tied to one number of a later market-half.
struct BetData {
  std::string market;   // start market id
  std::string open;     // start number
  std::string close;    // start half: "0" open, "1" close
  std::string market1;  // linked market id
  std::string open1;    // linked number
  int close1 = 0;       // linked half: 1 open, 2 close
};
MATKA_JSON_FIELDS(BetData, market, open, close, market1, open1, close1)

// One digit of a range bet. `market` is the market id minus one, as the server reads it.
struct BetData1 {
  std::string market;
  std::string close;  // the digit, whichever half it is for
};
MATKA_JSON_FIELDS(BetData1, market, close)

}  // namespace client
