/*
 * Wraps finished JSON in the two reply shapes, with refusals built on the same wrappers.
 */
#include "server/core/reply.h"

namespace server {

Reply ArrayReply(const JsonObject& element) {
  // Appending (rather than "[" + ... + "]") sidesteps a false -Wrestrict of g++ 12 at -O3.
  std::string body = "[";
  body += element.ToString();
  body += ']';
  return Reply{std::move(body)};
}

Reply ArrayReply(const JsonArray& elements) { return Reply{elements.ToString()}; }

Reply ObjectReply(const JsonObject& object) { return Reply{object.ToString()}; }

Reply Refusal(ReplyShape shape, std::string_view message, int status) {
  JsonObject object;
  object.Int("status", status).Text("message", message);
  Reply reply = shape == ReplyShape::kArray ? ArrayReply(object) : ObjectReply(object);
  // An empty refusal field marks an answer that was not a refusal, so a refusal without a message
  // needs this placeholder.
  reply.refusal = message.empty() ? "refused" : std::string(message);
  return reply;
}

}  // namespace server
