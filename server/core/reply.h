// Replies of the API: JSON text answered with HTTP 200. Most endpoints answer a bare
// array holding one object; a few answer one object. Acceptance carries status 1;
// a refusal carries another status and a message for the user.
//
//   return ArrayReply(JsonObject().Int("status", 1).Text("message", "Done"));
//   return Refusal(ReplyShape::kArray, "Insufficient balance");
//
// Threads: plain values; any thread.
#pragma once

#include <string>
#include <string_view>

#include "server/core/json_writer.h"

namespace server {

enum class ReplyShape { kArray, kObject };

inline constexpr int kStatusAccepted = 1;
inline constexpr int kStatusRefused = 0;

struct Reply {
  std::string body;
  std::string content_type = "application/json";
  // The refusal's message, empty for an answer that was not a refusal; the HTTP layer
  // counts and logs outcomes by it without reading the body.
  std::string refusal = {};
};

Reply ArrayReply(const JsonObject& element);
Reply ArrayReply(const JsonArray& elements);
Reply ObjectReply(const JsonObject& object);
// {"status":0,"message":...}, bare or as the one element of an array.
Reply Refusal(ReplyShape shape, std::string_view message, int status = kStatusRefused);

}  // namespace server
