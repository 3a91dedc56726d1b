// Reads a row's id text or a typed answer as a decimal int: the whole text must be the
// number, so "", "7a", "1.0" and values past the int range give nothing.
#pragma once

#include <optional>
#include <string_view>

namespace client {

std::optional<int> ReadWholeNumber(std::string_view text);

}  // namespace client
