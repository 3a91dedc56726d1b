#include "client/foundation/decimal_text.h"

#include <charconv>
#include <system_error>

namespace client {

std::string DecimalText(float value) {
  // Fixed notation keeps large values out of exponent form; the shortest text that reads
  // back as the same float drops trailing zeros.
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  return text == "-0" ? "0" : text;
}

}  // namespace client
