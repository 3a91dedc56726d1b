// One JSON line per answered request. The line holds only what the transport knows
// about the exchange: never a header's text, a query string or a form value, so no
// token, password or code can reach it.
//
//   std::string line = AccessLogLine({.client = "203.0.113.7", .method = "POST", ...});
//   // {"time":"2026-12-22T04:30:00.123Z","client":"203.0.113.7","method":"POST",...}
//
// Threads: any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

struct AccessRecord {
  std::chrono::system_clock::time_point time;
  // The address the per-address limits counted the request by: the peer's, or the
  // client a trusted proxy named, as the text of a parsed address.
  std::string_view client;
  std::string_view method;
  // The request target without its query string.
  std::string_view path;
  int http_status = 0;
  std::string_view outcome;
  int64_t micros = 0;
  size_t bytes_in = 0;
  size_t bytes_out = 0;
};

// The record as compact JSON ending in a newline.
std::string AccessLogLine(const AccessRecord& record);

// Writes the line whole to stderr.
void WriteAccessLineToStderr(std::string_view line);

}  // namespace server
