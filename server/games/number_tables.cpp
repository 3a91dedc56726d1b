/*
 * Holds the panna and jodi tables as compile-time arrays of ints and hands them out as spans over
 * static storage, so a caller may keep a span for the life of the program. PannaKindOf turns a
 * text into an int and searches the single, double and triple tables for it, which makes the
 * tables the sole judge of what a panna is. AnkOfPanna and ThreeDigits work on digits alone and
 * consult no table.
 */
#include "server/games/number_tables.h"

#include <algorithm>

namespace server::games {
namespace {

// Row k holds the pannas of ank k: 127 adds up to 10, so it opens row 0. Digits rise from left to
// right with 0 counted after 9, hence 190 and not 019. A row is not strictly ascending (278 stands
// before 179), so a binary search would miss entries.
constexpr int kSingle[120] = {
    127, 136, 145, 190, 235, 280, 370, 389, 460, 479, 569, 578,  //
    128, 137, 146, 236, 245, 290, 380, 470, 489, 560, 579, 678,  //
    129, 138, 147, 156, 237, 246, 345, 390, 480, 570, 589, 679,  //
    120, 139, 148, 157, 238, 247, 256, 346, 490, 580, 670, 689,  //
    130, 149, 158, 167, 239, 248, 257, 347, 356, 590, 680, 789,  //
    140, 159, 168, 230, 249, 258, 267, 348, 357, 456, 690, 780,  //
    123, 150, 169, 178, 240, 259, 268, 349, 358, 367, 457, 790,  //
    124, 160, 278, 179, 250, 269, 340, 359, 368, 458, 467, 890,  //
    125, 134, 170, 189, 260, 279, 350, 369, 468, 378, 459, 567,  //
    126, 135, 180, 234, 270, 289, 360, 379, 450, 469, 478, 568,
};

constexpr int kDouble[90] = {
    118, 226, 244, 299, 334, 488, 550, 668, 677,  //
    100, 119, 155, 227, 335, 344, 399, 588, 669,  //
    110, 200, 228, 255, 336, 499, 660, 688, 778,  //
    166, 229, 300, 337, 355, 445, 599, 779, 788,  //
    112, 220, 266, 338, 400, 446, 455, 699, 770,  //
    113, 122, 177, 339, 366, 447, 500, 799, 889,  //
    600, 114, 277, 330, 448, 466, 556, 880, 899,  //
    115, 133, 188, 223, 377, 449, 557, 566, 700,  //
    116, 224, 233, 288, 440, 477, 558, 800, 990,  //
    117, 144, 199, 225, 388, 559, 577, 667, 900,
};

constexpr int kTriple[10] = {0, 111, 222, 333, 444, 555, 666, 777, 888, 999};

// Jodis whose two digits are equal or five apart, such as 11, 16 and 61; 0 and 5 stand for "00"
// and "05".
constexpr int kRedJodi[20] = {0,  5,  11, 16, 22, 27, 33, 38, 44, 49,
                              50, 55, 61, 66, 72, 77, 83, 88, 94, 99};

// Three neighbouring digits on a ring where 0 follows 9, written in panna order: 9-0-1 gives 190
// and 0-1-2 gives 120.
constexpr int kRonly[10] = {123, 234, 345, 456, 567, 678, 789, 890, 190, 120};

// The ten pannas of odd digits only, the ten of even digits only, then the kRonly row again. All
// thirty are distinct and occur in kSingle, which MakeAbr90 depends on.
constexpr int kAbr30[30] = {
    137, 579, 139, 157, 159, 357, 179, 359, 135, 379,  //
    246, 480, 248, 680, 240, 268, 260, 468, 280, 460,  //
    123, 234, 345, 456, 567, 678, 789, 890, 190, 120,
};

// The single pannas left once kAbr30 is taken out, in kSingle's order. 120 - 30 fills the array
// exactly; one left over would break the build, while one too few would leave a trailing 0, which
// reads as panna 000.
constexpr std::array<int, 90> MakeAbr90() {
  std::array<int, 90> out{};
  size_t n = 0;
  for (int panna : kSingle) {
    if (std::find(std::begin(kAbr30), std::end(kAbr30), panna) == std::end(kAbr30)) {
      out[n++] = panna;
    }
  }
  return out;
}
constexpr std::array<int, 90> kAbr90 = MakeAbr90();

// Row k has ank k: four single pannas, then one double.
constexpr int kFivePanna[10][5] = {
    {190, 389, 479, 569, 299}, {290, 380, 470, 560, 100}, {129, 138, 147, 156, 110},
    {120, 238, 247, 256, 229}, {130, 347, 356, 239, 338}, {140, 249, 348, 456, 447},
    {150, 259, 358, 457, 556}, {160, 269, 368, 467, 566}, {170, 279, 378, 567, 477},
    {180, 289, 478, 568, 388},
};

bool Holds(std::span<const int> table, int value) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

}  // namespace

std::span<const int> SinglePannas() {
  return kSingle;
}
std::span<const int> DoublePannas() {
  return kDouble;
}
std::span<const int> TriplePannas() {
  return kTriple;
}
std::span<const int> RedJodis() {
  return kRedJodi;
}
std::span<const int> RonlyPannas() {
  return kRonly;
}
std::span<const int> Abr30Pannas() {
  return kAbr30;
}
std::span<const int> Abr90Pannas() {
  return kAbr90;
}
// The index is not checked; k must be 0 to 9.
std::span<const int, 5> FivePannaGroup(int k) {
  return std::span<const int, 5>(kFivePanna[k]);
}

std::optional<PannaKind> PannaKindOf(std::string_view text) {
  if (text.size() != 3)
    return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Every table panna but 000 is at least 100, so "012" (value 12) is no panna.
  if (value == 0)
    return PannaKind::kTriple;
  if (value < 100)
    return std::nullopt;
  // Digits in the wrong order fail here: "721" gives 721, which no table holds.
  if (Holds(kSingle, value))
    return PannaKind::kSingle;
  if (Holds(kDouble, value))
    return PannaKind::kDouble;
  if (Holds(kTriple, value))
    return PannaKind::kTriple;
  return std::nullopt;
}

// Expects digits only and does not check them: "389" adds up to 20 and gives 0.
int AnkOfPanna(std::string_view text) {
  int sum = 0;
  for (char c : text)
    sum += c - '0';
  return sum % 10;
}

// The result has no terminating zero, so it must be read with its length of 3.
std::array<char, 3> ThreeDigits(int value) {
  return {static_cast<char>('0' + value / 100 % 10), static_cast<char>('0' + value / 10 % 10),
          static_cast<char>('0' + value % 10)};
}

}  // namespace server::games
