// The generator behind the digit panel: expands one typed description into the numbers a bet
// of the current game type covers (a panna family, the pannas of an ank, of a position
// pattern, of a two-digit cut, of motor digits, a jodi family, small/big and odd/even digits,
// common digits, the ABR sets and the five-panna groups).
//
//   CrossResult family = CroseNumbers(6, "127", GeneratorChoices{});
//   // family.numbers: 127, 122, 177, 267, 226, 677
//
// Threads: pure functions (they only write the log); any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// The SP / DP / TP toggles of the digit panel. Each toggle writes its `totalX` and `MtotalX`
// flag together, so the two sets are always equal and one set serves every rule.
struct PannaKinds {
  bool totalSP = true;
  bool totalDP = false;
  bool totalTP = false;
};

// What the generator reads from the digit panel besides the value.
struct GeneratorChoices {
  PannaKinds kinds;
  // The mera panna position fields (game type 8): empty matches any digit.
  std::string startNumber;
  std::string centerNumber;
  std::string endNumber;
};

struct CrossResult {
  // In generation order, which is the order the bet lines are sent in.
  std::vector<std::string> numbers;
  // Set when the rule refused the value outright (the five-panna group with a value that is
  // not a group number); already logged. `numbers` is then empty and the caller keeps its
  // previous results.
  std::optional<std::string> failure;
};

// The numbers that game type `ANkNUmber` makes of `value`. A game type without a rule logs a
// warning and yields nothing.
CrossResult CroseNumbers(int ANkNUmber, std::string_view value, const GeneratorChoices& choices);

// Every three-digit text that takes one digit from each of the position pairs (0, 3), (1, 4)
// and (2, 5) of `array`, in first-seen order without repeats.
std::vector<std::string> GenerateCombinations(std::span<const int> array);

}  // namespace client
