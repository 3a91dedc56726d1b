#include "server/core/reply.h"

namespace server {

Reply ArrayReply(const JsonObject& element) { return Reply{"[" + element.ToString() + "]"}; }

Reply ArrayReply(const JsonArray& elements) { return Reply{elements.ToString()}; }

Reply ObjectReply(const JsonObject& object) { return Reply{object.ToString()}; }

Reply Refusal(ReplyShape shape, std::string_view message, int status) {
  JsonObject object;
  object.Int("status", status).Text("message", message);
  return shape == ReplyShape::kArray ? ArrayReply(object) : ObjectReply(object);
}

}  // namespace server
