/*
 * Formats one answered request as a line of JSON and writes such lines to stderr. Formatting and
 * writing are separate calls, so a finished line can go to another sink.
 */
#include "server/http/access_log.h"

#include <unistd.h>

#include <ctime>

#include "platform/log/write_all.h"
#include "server/core/json_writer.h"

namespace server {
namespace {

// Outside input is cut to a length that still identifies it, so a huge request line
// cannot make a huge log line.
constexpr size_t kMaxLoggedChars = 200;

// gmtime_r fills a local struct, where gmtime would share one between threads.
std::string Utc(std::chrono::system_clock::time_point time) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()) % 1000;
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[40];
  size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  // strftime knows no fractions of a second, so the milliseconds follow by hand, padded to three
  // digits: 7 becomes ".007Z".
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis.count()));
  return text;
}

}  // namespace

std::string AccessLogLine(const AccessRecord& record) {
  JsonObject line;
  line.Text("time", Utc(record.time))
      .Text("client", record.client)
      .Text("method", record.method.substr(0, kMaxLoggedChars))
      .Text("path", record.path.substr(0, kMaxLoggedChars))
      .Int("status", record.http_status)
      .Text("outcome", record.outcome)
      .Int("micros", record.micros)
      .Int("bytes_in", static_cast<int64_t>(record.bytes_in))
      .Int("bytes_out", static_cast<int64_t>(record.bytes_out));
  // The newline goes on after the JSON is complete, so it ends the record and is no part of it.
  std::string text = line.ToString();
  text += '\n';
  return text;
}

void WriteAccessLineToStderr(std::string_view line) {
  platform::WriteAll(STDERR_FILENO, line);
}

}  // namespace server
