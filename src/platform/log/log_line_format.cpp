/*
 * Builds the entry in one string, taking whole seconds and milliseconds from the time separately
 * and then copying the text byte by byte.
 */
#include "platform/log/log_line_format.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::string FormatLogLine(LogLevel level,
                          std::string_view text,
                          std::chrono::system_clock::time_point when) {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  // The remainder keeps only the part below a second: 5123 ms gives 123.
  const auto millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis < 0 ? millis + 1000 : millis));

  std::string line;
  // With "warning" the prefix and newline take 24 + 11 + 1 = 36 bytes, which leaves 12 for
  // escapes, each one byte longer than its line break.
  line.reserve(text.size() + 48);
  line.append(stamp).append(" [").append(LogLevelName(level)).append("] ");
  for (char c : text) {
    if (c == '\n') {
      line.append("\\n");
    } else if (c == '\r') {
      line.append("\\r");
    } else {
      line.push_back(c);
    }
  }
  line.push_back('\n');
  return line;
}

}  // namespace platform
