/*
 * Parses with std::from_chars, which accepts "inf" and "nan" even in fixed format, so a finite
 * check joins the whole-text check.
 */
#include "client/foundation/decimal_number.h"

#include <charconv>
#include <cmath>

namespace client {

std::optional<float> ReadDecimalNumber(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace client
