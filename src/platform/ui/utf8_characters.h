// Splits UTF-8 text into characters (code points), as a user types them one by one.
//
//   for (std::string_view ch : Utf8Characters("नमस्ते")) ...
//   std::size_t n = CountUtf8Characters(text);
//
// Threads: pure functions; any thread.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::ui {

// Each element is one code point's bytes. A malformed byte stands alone, so no input
// is ever lost or merged into a neighbour.
std::vector<std::string_view> Utf8Characters(std::string_view text);
std::size_t CountUtf8Characters(std::string_view text);
// Whether one character (as Utf8Characters yields it) leaves ink: not a space, a line
// break, another white space or a control character.
bool IsVisibleCharacter(std::string_view character);

}  // namespace platform::ui
