/*
 * The typed adders turn a value into JSON text and hand it to Raw, which appends key and value to
 * one growing string. ToString adds the outer braces or brackets, so a nested object or array is
 * copied in as it stands at that moment.
 */
#include "server/core/json_writer.h"

#include "platform/json/json_writer.h"

namespace server {

std::string JsonQuote(std::string_view text) {
  // One escaping for the whole system: invalid UTF-8 becomes U+FFFD, so a reply is always JSON.
  std::string out;
  platform::json::AppendEscaped(out, text);
  return out;
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  // An empty body means no member yet. The json argument goes in unescaped, so it must already be
  // valid JSON.
  if (!body_.empty()) body_ += ',';
  body_ += JsonQuote(key);
  body_ += ':';
  body_ += json;
  return *this;
}

JsonObject& JsonObject::Int(std::string_view key, int64_t value) {
  return Raw(key, std::to_string(value));
}

JsonObject& JsonObject::Money(std::string_view key, Paise value) {
  return Raw(key, FormatRupees(value));
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view value) {
  return Raw(key, JsonQuote(value));
}

JsonObject& JsonObject::Object(std::string_view key, const JsonObject& value) {
  return Raw(key, value.ToString());
}

JsonObject& JsonObject::Array(std::string_view key, const JsonArray& value) {
  return Raw(key, value.ToString());
}

JsonArray& JsonArray::Add(const JsonObject& value) {
  if (!body_.empty()) body_ += ',';
  body_ += value.ToString();
  return *this;
}

}  // namespace server
