/*
 * Holds the arithmetic and lookups on three-digit pannas, plus the number parsing and padding
 * around them. Membership is answered from a table indexed by value; the text form of IsInPannaSet
 * parses with ReadDecimal first, then uses the same table.
 */
#include "client/betting/panna_terms.h"

#include <array>
#include <charconv>

#include "client/foundation/panna_tables.h"

namespace client {
namespace {

// Every panna is below 1000, so the set is a lookup by value.
constexpr std::array<bool, 1000> kPannaSet = [] {
  // Filled at compile time, so a table entry outside 0 to 999 would stop the build.
  std::array<bool, 1000> set{};
  for (int panna : singlepanna) {
    set[panna] = true;
  }
  for (int panna : doublepanna) {
    set[panna] = true;
  }
  for (int panna : triple) {
    set[panna] = true;
  }
  return set;
}();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// The last digit of the digit sum: 378 gives 3 + 7 + 8 = 18, so 8.
int AnkOfPanna(int panna) {
  return (panna / 100 + panna / 10 % 10 + panna % 10) % 10;
}

// Pairs digits five apart, so 2 gives 7 and 7 gives 2.
int CutDigit(int digit) {
  return digit < 5 ? digit + 5 : digit - 5;
}

int PannaOrderRank(int digit) {
  return digit == 0 ? 10 : digit;
}

// Zero ranks after 9, so "190" is in order and "019" is not; equal neighbours are allowed.
bool IsInPannaOrder(std::string_view text) {
  if (text.size() != 3 || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[2])) {
    return false;
  }
  return PannaOrderRank(text[0] - '0') <= PannaOrderRank(text[1] - '0') &&
         PannaOrderRank(text[1] - '0') <= PannaOrderRank(text[2] - '0');
}

bool IsInPannaSet(std::int64_t value) {
  return value >= 0 && value < static_cast<std::int64_t>(kPannaSet.size()) && kPannaSet[value];
}

bool IsInPannaSet(std::string_view text) {
  std::optional<std::int64_t> value = ReadDecimal(text);
  return value && IsInPannaSet(*value);
}

std::optional<std::int64_t> ReadDecimal(std::string_view text) {
  // from_chars takes a leading minus but not a plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-5" would be read as -5.
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // Empty text, trailing characters and values too big for 64 bits all give nothing.
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

// 7 at width 3 becomes "007"; negative or wider numbers stay unpadded.
std::string ZeroPadded(int number, int width) {
  std::string text = std::to_string(number);
  if (number >= 0 && static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text;
}

}  // namespace client
