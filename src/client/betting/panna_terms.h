// The terms every generator and checker shares: the ank of a panna, cut digits, panna order,
// the panna set, and how number texts are read and written.
//
//   AnkOfPanna(127) == 0;  CutDigit(2) == 7;  IsInPannaSet("000") == true;
//   ZeroPadded(5, 2) == "05";  ReadDecimal("012") == 12;
//
// Threads: pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// The last digit of the sum of the panna's digits: 127 and 389 have ank 0, 100 has ank 1.
int AnkOfPanna(int panna);

// 0<->5, 1<->6, 2<->7, 3<->8, 4<->9.
int CutDigit(int digit);

// A digit's place in panna order, where 0 counts as 10.
int PannaOrderRank(int digit);

// True when `text` is three decimal digits in panna order (190, 100, 000; not 019 or 721).
bool IsInPannaOrder(std::string_view text);

// The union of the single, double and triple tables; 0 stands for 000.
bool IsInPannaSet(std::int64_t value);
// A text is in the set when it reads as a decimal integer the set holds: "000" and "0" are,
// "012" is not (it reads as 12), and a text that does not read is not.
bool IsInPannaSet(std::string_view text);

// Reads a whole decimal integer: an optional sign and at least one digit, nothing else.
// Empty when the text is anything else or does not fit 64 bits.
std::optional<std::int64_t> ReadDecimal(std::string_view text);

// `number` in decimal with leading zeros up to `width` digits (0 with width 3 is "000").
std::string ZeroPadded(int number, int width);

// The three-digit text of a panna: the triple stored as 0 is "000".
inline std::string PannaText(int panna) {
  return ZeroPadded(panna, 3);
}

}  // namespace client
