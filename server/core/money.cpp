/*
 * Converts between decimal rupee text and integer paise using integer arithmetic only, so no
 * amount picks up a floating-point rounding error.
 */
#include "server/core/money.h"


namespace server {
namespace {

Error BadAmount() { return Error{"Invalid amount", ""}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Result<Paise> ParseRupees(std::string_view text) {
  size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Thirteen digits keep the arithmetic below far from int64_t overflow; the exact limit is the
  // kMaxPaise check at the end.
  if (whole.empty() || whole.size() > 13) return BadAmount();
  if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 2)) {
    return BadAmount();
  }
  Paise rupees = 0;
  for (char c : whole) {
    if (!IsDigit(c)) return BadAmount();
    rupees = rupees * 10 + (c - '0');
  }
  Paise paise = 0;
  // A missing second decimal counts as zero: "12.5" gives 50 paise and a total of 1250, while
  // "12.05" gives 5 and 1205.
  for (size_t i = 0; i < 2; ++i) {
    char c = i < fraction.size() ? fraction[i] : '0';
    if (!IsDigit(c)) return BadAmount();
    paise = paise * 10 + (c - '0');
  }
  Paise total = rupees * kPaisePerRupee + paise;
  if (total > kMaxPaise) return BadAmount();
  return total;
}

Result<Paise> ParseWholeRupees(std::string_view text) {
  // Any point is refused, even in "50.00".
  if (text.find('.') != std::string_view::npos) return BadAmount();
  return ParseRupees(text);
}

std::string FormatRupees(Paise paise) {
  std::string sign = paise < 0 ? "-" : "";
  // Avoids negating INT64_MIN: work in unsigned.
  uint64_t magnitude = paise < 0 ? 0 - static_cast<uint64_t>(paise) : static_cast<uint64_t>(paise);
  std::string text = sign + std::to_string(magnitude / 100);
  uint64_t cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    // The tens digit is written even when zero, so 1205 becomes "12.05"; a trailing zero is
    // dropped, so 1250 becomes "12.5".
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace server
