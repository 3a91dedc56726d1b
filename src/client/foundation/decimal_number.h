// Reads a typed amount as a float: the whole text must be a plain decimal number (digits,
// at most one point, an optional leading minus), so "", "12abc", "1e3", " 5" and "inf"
// give nothing. An amount that does not read is never sent as some other number.
#pragma once

#include <optional>
#include <string_view>

namespace client {

std::optional<float> ReadDecimalNumber(std::string_view text);

}  // namespace client
