// Builds the compact JSON of replies: objects with keys in insertion order, arrays,
// text escaped (bytes that are not UTF-8 become U+FFFD), money written as rupees.
//
//   JsonObject o;  o.Int("status", 1).Money("wallet", 125050).Text("message", "Done");
//   o.ToString() == R"({"status":1,"wallet":1250.5,"message":"Done"})"
//
// Threads: plain value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/core/money.h"

namespace server {

class JsonArray;

class JsonObject {
 public:
  JsonObject& Int(std::string_view key, int64_t value);
  JsonObject& Money(std::string_view key, Paise value);
  JsonObject& Text(std::string_view key, std::string_view value);
  JsonObject& Object(std::string_view key, const JsonObject& value);
  JsonObject& Array(std::string_view key, const JsonArray& value);

  std::string ToString() const { return "{" + body_ + "}"; }

 private:
  JsonObject& Raw(std::string_view key, std::string_view json);

  std::string body_;
};

class JsonArray {
 public:
  JsonArray& Add(const JsonObject& value);
  bool empty() const { return body_.empty(); }

  std::string ToString() const { return "[" + body_ + "]"; }

 private:
  std::string body_;
};

// `text` as a quoted JSON string.
std::string JsonQuote(std::string_view text);

}  // namespace server
