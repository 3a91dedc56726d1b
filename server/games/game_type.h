// The 26 game types by code: label, the endpoint that takes them, the halves that
// offer them and how their lines are settled.
//
//   const GameType* type = FindGameType(3);  // "Single Pana"
//   if (type && type->endpoint == BetEndpoint::kMainSlip) ...
//
// Threads: constant data; any thread.
#pragma once

#include <span>
#include <string_view>

namespace server::games {

inline constexpr int kGameTypeCount = 26;

enum class BetEndpoint {
  kMainSlip,  // "betplace.php"
  kGhara,     // "gharabetting.php": digit and panna ghara
  kRange,     // "gharabetting.php": the range game over the special markets
};

enum class OfferedOn { kBothHalves, kOpenHalfOnly };

// What a line's number is compared with when a result is declared.
enum class SettleBy {
  kAnk,          // the ank of the half's panna
  kJodi,         // open ank then close ank, once the close result is known
  kPanna,        // the half's panna
  kHalfSangamA,  // open panna and close ank
  kHalfSangamB,  // open ank and close panna
  kFullSangam,   // open panna and close panna
  kByOperator,   // ghara, range and CP sangam lines: settled by hand
};

// Which numbers a game type takes (see number_rules.h).
enum class NumberRule {
  kAnk,
  kJodi,
  kRedJodi,
  kAnyPanna,
  kSinglePanna,
  kDoublePanna,
  kTriplePanna,
  kRonlyPanna,
  kAbr30Panna,
  kAbr90Panna,
  kFivePanna,
  kHalfSangamA,  // open panna + close ank: "1235"
  kHalfSangamB,  // open ank + close panna: "5123"
  kFullSangam,   // "123456"
  kGharaAnk,
  kGharaPanna,  // a panna, optionally written with a leading "D"
  kRangeDigit,
};

struct GameType {
  int code;
  std::string_view label;
  BetEndpoint endpoint;
  OfferedOn offered_on;
  NumberRule rule;
  SettleBy settle_by;
};

// All 26 in code order.
std::span<const GameType> GameTypes();
// nullptr for a code outside 1..26.
const GameType* FindGameType(int code);

// Game types 1 to 5 may also be bet through the special game's document.
inline bool TakesSpecialDocument(const GameType& type) {
  return type.code >= 1 && type.code <= 5;
}

}  // namespace server::games
