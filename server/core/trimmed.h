// Text without the blanks at either end: spaces, tabs and line ends, as operators type
// them in files and commands and as lists in HTTP headers leave them around elements.
//
//   Trimmed("  10.1.0.0/16\r") == "10.1.0.0/16"
//
// Threads: pure function; any thread.
#pragma once

#include <string_view>

namespace server {

inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos)
    return {};
  return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

}  // namespace server
