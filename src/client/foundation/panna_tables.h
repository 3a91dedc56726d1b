// The fixed number tables of the game. They are constants: grid positions, group headers and
// the amount fields of the number grid follow their order, and the generators read them to
// know which three-digit numbers are pannas. A panna is stored as an int in panna order
// (digits ascending, 0 counted as 10); the triple 000 is stored as 0.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace client {

inline constexpr std::array<int, 10> singledigit = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// 0 to 99; the grid writes them 00 to 99.
inline constexpr std::array<int, 100> jodi = [] {
  std::array<int, 100> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<int>(i);
  }
  return values;
}();

inline constexpr std::array<int, 10> triple = {0, 111, 222, 333, 444, 555, 666, 777, 888, 999};

inline constexpr std::array<int, 20> redjodi = {0,  5,  11, 16, 22, 27, 33, 38, 44, 49,
                                                50, 55, 61, 66, 72, 77, 83, 88, 94, 99};

inline constexpr std::array<int, 10> RONLY = {123, 234, 345, 456, 567, 678, 789, 890, 190, 120};

inline constexpr std::array<int, 31> pannafamily = {
    111, 112, 113, 114, 115, 122, 123, 124, 125, 133, 134, 135, 144, 155, 222, 223,
    224, 225, 233, 234, 235, 244, 245, 255, 333, 334, 335, 444, 445, 455, 555};

// Ten groups of twelve by ank 0 to 9. Groups 7 and 8 are not ascending; the grid shows them
// exactly in this order.
inline constexpr std::array<int, 120> singlepanna = {
    127, 136, 145, 190, 235, 280, 370, 389, 460, 479, 569, 578,  // ank 0
    128, 137, 146, 236, 245, 290, 380, 470, 489, 560, 579, 678,  // ank 1
    129, 138, 147, 156, 237, 246, 345, 390, 480, 570, 589, 679,  // ank 2
    120, 139, 148, 157, 238, 247, 256, 346, 490, 580, 670, 689,  // ank 3
    130, 149, 158, 167, 239, 248, 257, 347, 356, 590, 680, 789,  // ank 4
    140, 159, 168, 230, 249, 258, 267, 348, 357, 456, 690, 780,  // ank 5
    123, 150, 169, 178, 240, 259, 268, 349, 358, 367, 457, 790,  // ank 6
    124, 160, 278, 179, 250, 269, 340, 359, 368, 458, 467, 890,  // ank 7
    125, 134, 170, 189, 260, 279, 350, 369, 468, 378, 459, 567,  // ank 8
    126, 135, 180, 234, 270, 289, 360, 379, 450, 469, 478, 568,  // ank 9
};

// Ten groups of nine by ank 0 to 9; group 6 begins with 600.
inline constexpr std::array<int, 90> doublepanna = {
    118, 226, 244, 299, 334, 488, 550, 668, 677,  // ank 0
    100, 119, 155, 227, 335, 344, 399, 588, 669,  // ank 1
    110, 200, 228, 255, 336, 499, 660, 688, 778,  // ank 2
    166, 229, 300, 337, 355, 445, 599, 779, 788,  // ank 3
    112, 220, 266, 338, 400, 446, 455, 699, 770,  // ank 4
    113, 122, 177, 339, 366, 447, 500, 799, 889,  // ank 5
    600, 114, 277, 330, 448, 466, 556, 880, 899,  // ank 6
    115, 133, 188, 223, 377, 449, 557, 566, 700,  // ank 7
    116, 224, 233, 288, 440, 477, 558, 800, 990,  // ank 8
    117, 144, 199, 225, 388, 559, 577, 667, 900,  // ank 9
};

inline constexpr std::size_t kSinglePannasPerAnk = 12;
inline constexpr std::size_t kDoublePannasPerAnk = 9;

// ABR 30: the single pannas of odd digits only, then of even digits only, then of three
// cyclically consecutive digits, in the order the game lists them.
inline constexpr std::array<int, 30> kAbr30 = {
    137, 579, 139, 157, 159, 357, 179, 359, 135, 379,  // odd digits
    246, 480, 248, 680, 240, 268, 260, 468, 280, 460,  // even digits
    123, 234, 345, 456, 567, 678, 789, 890, 190, 120,  // consecutive digits
};

// ABR 90: every other single panna, in the single-panna table's order.
inline constexpr std::array<int, 90> kAbr90 = [] {
  std::array<int, 90> values{};
  std::size_t next = 0;
  for (int panna : singlepanna) {
    if (std::find(kAbr30.begin(), kAbr30.end(), panna) == kAbr30.end()) {
      values[next++] = panna;
    }
  }
  return values;
}();

// Row k: the pannas of ank k holding the digit k - 1 (9 for row 0), four single and one double.
inline constexpr std::array<std::array<int, 5>, 10> kFivePannaGroups = {{
    {190, 389, 479, 569, 299},
    {290, 380, 470, 560, 100},
    {129, 138, 147, 156, 110},
    {120, 238, 247, 256, 229},
    {130, 347, 356, 239, 338},
    {140, 249, 348, 456, 447},
    {150, 259, 358, 457, 556},
    {160, 269, 368, 467, 566},
    {170, 279, 378, 567, 477},
    {180, 289, 478, 568, 388},
}};

}  // namespace client
