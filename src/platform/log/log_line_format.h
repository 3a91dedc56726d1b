// The one-line text form of a log entry that the stderr and file sinks write:
// "2026-05-01T10:20:30.123Z [warning] text\n". Line breaks inside the text are written
// as the two characters \n (and \r as \r), so every entry stays one line and a reply
// body cannot forge entries of its own.
//
//   FormatLogLine(LogLevel::kInfo, "Response: []", std::chrono::system_clock::now());
//
// Threads: any.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/log/log.h"

namespace platform {

std::string FormatLogLine(LogLevel level,
                          std::string_view text,
                          std::chrono::system_clock::time_point when);

}  // namespace platform
