// The fixed number tables of the game: single, double and triple pannas in their
// table order, the red jodis, the RONLY, ABR and five-panna lists, and what can be
// said of a three-digit text (is it a panna, which kind, its ank).
//
//   if (PannaKindOf("127") == PannaKind::kSingle) ...;  AnkOfPanna("127") == 0
//
// Threads: constant data and pure functions; any thread.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace server::games {

// Pannas are kept as ints: 127, and 0 for the triple panna 000.
std::span<const int> SinglePannas();  // 120, ten groups of 12 by ank
std::span<const int> DoublePannas();  // 90, ten groups of 9 by ank
std::span<const int> TriplePannas();  // 0, 111, ..., 999
std::span<const int> RedJodis();      // 20, ascending
std::span<const int> RonlyPannas();   // 123, 234, ..., 190, 120
std::span<const int> Abr30Pannas();
std::span<const int> Abr90Pannas();
// Row k (0..9) of the five-panna groups.
std::span<const int, 5> FivePannaGroup(int k);

enum class PannaKind { kSingle, kDouble, kTriple };

// The kind of a panna written with exactly three digits ("127", "000"); nothing when
// the text is not a panna of the tables (wrong order, wrong length, not digits).
std::optional<PannaKind> PannaKindOf(std::string_view three_digits);

// The last digit of the sum of the digits.
int AnkOfPanna(std::string_view three_digits);

// `value` (0..999) written with three digits: 0 gives "000".
std::array<char, 3> ThreeDigits(int value);

}  // namespace server::games
