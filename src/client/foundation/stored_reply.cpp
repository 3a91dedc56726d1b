/*
 * Converts cached replies and their fetch times to and from stored text, using locale-independent
 * number conversion.
 */
#include "client/foundation/stored_reply.h"

#include <charconv>

namespace client {

std::string EncloseReply(std::string_view key, std::string_view body) {
  std::string enclosed;
  // The 5 counts the added braces, quotes and colon: "mails" with "[]" makes 12 characters.
  enclosed.reserve(body.size() + key.size() + 5);
  enclosed.append("{\"").append(key).append("\":").append(body).append("}");
  return enclosed;
}

std::string RunningTimeText(double seconds) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, seconds);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::optional<double> ReadRunningTime(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first unfit character, so the end test is what refuses
  // "12.5s".
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

}  // namespace client
