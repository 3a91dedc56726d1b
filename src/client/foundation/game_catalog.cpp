/*
 * Holds the game types as one constant table and answers lookups by code. FindGameType is the
 * single place that checks a code's range and turns it into an index; the label and close-half
 * lookups go through it and give an empty or false answer where it returns null. Callers get
 * pointers and references into the table itself, so nothing is copied or freed.
 */
#include "client/foundation/game_catalog.h"

#include "client/foundation/panna_tables.h"
#include "client/foundation/endpoints.h"

namespace client {
namespace {

using endpoint::kBetPlace;
using endpoint::kGharaBetting;
using enum EntryScreen;
using enum ExtraPanel;
using enum NumberWriting;
using enum GameHalves;

constexpr std::span<const int> kNoTable;
constexpr bool kMotor = true;

// A row's place is its code minus one, so rows must stay in code order without gaps; the array's
// size follows kLast. Values are matched to GameType's members by position, and those left off the
// end keep their defaults. That is why some rows carry two empty captions, to reach the motor
// flag, and the sangam rows also a false, to reach their prompts.
const std::array<GameType, game_code::kLast> kCatalog = {{
    {1, "Single Ank", kGrid, kNone, singledigit, kPlain, kBetPlace, kBoth},
    {2, "Jodi", kGrid, kNone, jodi, kTwoDigits, kBetPlace, kOpenOnly},
    {3, "Single Pana", kGrid, kNone, singlepanna, kThreeDigits, kBetPlace, kBoth},
    {4, "Double Pana", kGrid, kNone, doublepanna, kThreeDigits, kBetPlace, kBoth},
    {5, "Triple Pana", kGrid, kNone, triple, kThreeDigits, kBetPlace, kBoth},
    {6, "Pana Family", kDigitPanel, kNone, pannafamily, kPlain, kBetPlace, kBoth},
    {7, "SP DP TP", kDigitPanel, kPannaKinds, singlepanna, kPlain, kBetPlace, kBoth},
    {8, "Mera Pana", kDigitPanel, kPannaKindsAndMeraPanna, doublepanna, kPlain, kBetPlace, kBoth},
    {9, "CP DIGIT PANNA", kDigitPanel, kNone, kNoTable, kPlain, kBetPlace, kBoth},
    {10, "SP DP TP MOTOR", kDigitPanel, kPannaKinds, kNoTable, kPlain, kBetPlace, kBoth, "", "",
     kMotor},
    {11, "Jodi Ghara", kGharaPanel, kNone, kNoTable, kPlain, kGharaBetting, kBoth, "", "", kMotor},
    {12, "Jodi Family", kDigitPanel, kNone, kNoTable, kPlain, kBetPlace, kOpenOnly},
    {13, "Red Jodi", kGrid, kNone, redjodi, kTwoDigits, kBetPlace, kOpenOnly},
    {14, "Digit Base Jodi", kDigitPanel, kTwoWayChoice, kNoTable, kPlain, kBetPlace, kOpenOnly,
     "Small", "Big"},
    {15, "Odd Even", kDigitPanel, kTwoWayChoice, kNoTable, kPlain, kBetPlace, kBoth, "Odd", "Even"},
    {16, "Half Sangam (A)", kDigitPanel, kSangamInputs, kNoTable, kPlain, kBetPlace, kOpenOnly, "",
     "", false, "Enter Opne Pana : ", "Enter  Close ANK : "},
    {17, "Half Sangam (B)", kDigitPanel, kSangamInputs, kNoTable, kPlain, kBetPlace, kOpenOnly, "",
     "", false, "Enter Opne ANK : ", "Enter Close Pana :"},
    {18, "Full Sangam", kDigitPanel, kSangamInputs, kNoTable, kPlain, kBetPlace, kOpenOnly, "", "",
     false, "Enter Open Pana : ", "Enter Close Pana :"},
    {19, "SP DP TP COMMON", kDigitPanel, kPannaKinds, kNoTable, kPlain, kBetPlace, kBoth},
    {20, "DP COMMON -18", kGharaPanel, kNone, kNoTable, kPlain, kGharaBetting, kBoth},
    {21, "ABR 30", kDigitPanel, kNone, kNoTable, kPlain, kBetPlace, kBoth, "", "", kMotor},
    {22, "ABR 90", kDigitPanel, kNone, kNoTable, kPlain, kBetPlace, kBoth, "", "", kMotor},
    {23, "RONLY 10", kGrid, kNone, RONLY, kPlainOnGridThreeDigitsOnSlip, kBetPlace, kBoth},
    {24, "JP Tolvarin", kDigitPanel, kNone, kNoTable, kPlain, kBetPlace, kBoth},
    {25, "Vantrelo", kRangePanel, kNone, kNoTable, kPlain, kGharaBetting, kOpenOfStartMarket},
    {26, "Cp Samgam", kDigitPanel, kSangamInputs, kNoTable, kPlain, kBetPlace, kBoth, "", "", false,
     "Enter First CP : ", "Enter Second CP :"},
}};

}  // namespace

const std::array<GameType, game_code::kLast>& GameCatalog() {
  return kCatalog;
}

const GameType* FindGameType(int code) {
  // The check must precede the index. It also catches 0, the value a bet line's panna has until
  // one is read.
  if (code < game_code::kFirst || code > game_code::kLast) {
    return nullptr;
  }
  // Code 1 gives index 0 and code 26 gives index 25.
  return &kCatalog[static_cast<std::size_t>(code - game_code::kFirst)];
}

std::string_view GameTypeLabel(int code) {
  const GameType* game = FindGameType(code);
  return game ? game->label : std::string_view();
}

bool OfferedOnCloseHalf(int code) {
  const GameType* game = FindGameType(code);
  // Both other values of halves answer false, so code 25, limited to the open half of one market,
  // is left out just as code 2 is. An unknown code is false too.
  return game && game->halves == GameHalves::kBoth;
}

}  // namespace client
