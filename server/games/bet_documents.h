// Decoders of the three bet documents that arrive as JSON text inside a form field:
//   "SelectBtn" of "betplace.php":     {"bets":[{"value":10,"index":"127"}, ...]}
//   "marketjsom" of "betplacedf.php":  {"FinalBettArray1":[{"Name":"123","Value":12.5}, ...]}
//   "SelectBtn" of "gharabetting.php": {"Items":[{...BetData...}]} or {"Items":[{...BetData1...}]}
// Each checks the shape only (keys, types, counts); number rules are number_rules.h's.
// Keys a record does not declare are ignored; a declared key given twice is refused.
//
//   Result<std::vector<SlipLine>> lines = DecodeSlipLines(form_text);
//
// Threads: any thread (each thread keeps its own parser).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/money.h"
#include "server/core/result.h"

namespace server::games {

// More lines than any game generates (220 pannas at most, 100 jodis on the grid).
inline constexpr size_t kMaxBetLines = 500;
inline constexpr size_t kMaxNumberChars = 16;

struct SlipLine {
  Paise amount = 0;    // "value", whole rupees on the wire
  std::string number;  // "index"
};

struct SpecialLine {
  std::string number;  // "Name"
  Paise amount = 0;    // "Value", rupees with up to two decimals
};

// One ghara link (BetData): the start number of the entered market tied to a number
// of a linked market-half.
struct GharaLinkLine {
  std::string market;   // start market id, decimal text
  std::string open;     // start number as typed
  std::string close;    // start half: "0" open, "1" close
  std::string market1;  // linked market id, decimal text
  std::string open1;    // linked number as typed
  int64_t close1 = 0;   // linked half: 1 open, 2 close
};

// One digit of a range bet (BetData1).
struct RangeDigitLine {
  std::string market;  // the market's id minus one, decimal text
  std::string close;   // the digit as typed
};

Result<std::vector<SlipLine>> DecodeSlipLines(std::string_view json);
Result<std::vector<SpecialLine>> DecodeSpecialLines(std::string_view json);
Result<std::vector<GharaLinkLine>> DecodeGharaLinks(std::string_view json);
Result<std::vector<RangeDigitLine>> DecodeRangeDigits(std::string_view json);

}  // namespace server::games
