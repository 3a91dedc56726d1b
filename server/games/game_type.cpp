/*
 * Holds the rules of every game type as one constant table, with a lookup by code and a view of
 * the whole. Other code branches on a row's endpoint, offered_on and rule instead of on the code,
 * so changing a row changes how bets of that type are checked. The rows live as long as the
 * program, so pointers to them can be kept.
 */
#include "server/games/game_type.h"

namespace server::games {
namespace {

using E = BetEndpoint;
using O = OfferedOn;
using R = NumberRule;
using S = SettleBy;

// The row for a code must stand at index code - 1, because FindGameType indexes without comparing
// codes. A surplus row does not compile, but a missing one does: the array is then filled up with
// a row of code 0 and an empty label. Labels also appear in the messages for refused numbers and
// halves.
constexpr GameType kTypes[kGameTypeCount] = {
    {1, "Single Ank", E::kMainSlip, O::kBothHalves, R::kAnk, S::kAnk},
    {2, "Jodi", E::kMainSlip, O::kOpenHalfOnly, R::kJodi, S::kJodi},
    {3, "Single Pana", E::kMainSlip, O::kBothHalves, R::kSinglePanna, S::kPanna},
    {4, "Double Pana", E::kMainSlip, O::kBothHalves, R::kDoublePanna, S::kPanna},
    {5, "Triple Pana", E::kMainSlip, O::kBothHalves, R::kTriplePanna, S::kPanna},
    {6, "Pana Family", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kPanna},
    {7, "SP DP TP", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kPanna},
    {8, "Mera Pana", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kPanna},
    {9, "CP DIGIT PANNA", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kPanna},
    {10, "SP DP TP MOTOR", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kPanna},
    {11, "Jodi Ghara", E::kGhara, O::kBothHalves, R::kGharaAnk, S::kByOperator},
    {12, "Jodi Family", E::kMainSlip, O::kOpenHalfOnly, R::kJodi, S::kJodi},
    {13, "Red Jodi", E::kMainSlip, O::kOpenHalfOnly, R::kRedJodi, S::kJodi},
    // Its numbers are the five small or five big digits, so they settle as anks.
    {14, "Digit Base Jodi", E::kMainSlip, O::kOpenHalfOnly, R::kAnk, S::kAnk},
    {15, "Odd Even", E::kMainSlip, O::kBothHalves, R::kAnk, S::kAnk},
    {16, "Half Sangam (A)", E::kMainSlip, O::kOpenHalfOnly, R::kHalfSangamA, S::kHalfSangamA},
    {17, "Half Sangam (B)", E::kMainSlip, O::kOpenHalfOnly, R::kHalfSangamB, S::kHalfSangamB},
    {18, "Full Sangam", E::kMainSlip, O::kOpenHalfOnly, R::kFullSangam, S::kFullSangam},
    {19, "SP DP TP COMMON", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kPanna},
    {20, "DP COMMON -18", E::kGhara, O::kBothHalves, R::kGharaPanna, S::kByOperator},
    {21, "ABR 30", E::kMainSlip, O::kBothHalves, R::kAbr30Panna, S::kPanna},
    {22, "ABR 90", E::kMainSlip, O::kBothHalves, R::kAbr90Panna, S::kPanna},
    {23, "RONLY 10", E::kMainSlip, O::kBothHalves, R::kRonlyPanna, S::kPanna},
    {24, "JP Tolvarin", E::kMainSlip, O::kBothHalves, R::kFivePanna, S::kPanna},
    {25, "Vantrelo", E::kRange, O::kOpenHalfOnly, R::kRangeDigit, S::kByOperator},
    // The second CP travels beside the lines and its meaning for the payout is the
    // operator's, so these lines wait for a hand settlement.
    {26, "Cp Samgam", E::kMainSlip, O::kBothHalves, R::kAnyPanna, S::kByOperator},
};

}  // namespace

std::span<const GameType> GameTypes() {
  return kTypes;
}

// Code 3 gives index 2. The range check comes first because codes reach this function from the
// request unchecked.
const GameType* FindGameType(int code) {
  if (code < 1 || code > kGameTypeCount)
    return nullptr;
  return &kTypes[code - 1];
}

}  // namespace server::games
