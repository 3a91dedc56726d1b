/*
 * Parses text as a decimal int by requiring from_chars to consume all of it.
 */
#include "client/foundation/whole_number.h"

#include <charconv>

namespace client {

std::optional<int> ReadWholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes a leading minus but no plus or space, so "-3" reads and " 3" does not.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace client
