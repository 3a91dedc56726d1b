/*
 * Stamps each entry with the current time and writes it straight to the descriptor, without stdio
 * buffering.
 */
#include "platform/log/stderr_sink.h"

#include <unistd.h>

#include <chrono>

#include "platform/log/log_line_format.h"
#include "platform/log/write_all.h"

namespace platform {

void StderrSink::Write(LogLevel level, std::string_view text) {
  WriteAll(STDERR_FILENO, FormatLogLine(level, text, std::chrono::system_clock::now()));
}

}  // namespace platform
