#include "server/inbox/inbox_endpoints.h"

#include "server/core/sessions.h"
#include "server/inbox/inbox_store.h"
#include "server/markets/catalog_images.h"

namespace server {
namespace inbox {
namespace {

constexpr char kUnavailable[] = "Service unavailable, please try again";

// The client encloses this list under "mails" and treats a list of one entry with an
// `error` text as the server's refusal, so refusals take that form.
Reply MailRefusal(std::string_view message) {
  return ArrayReply(
      JsonObject().Int("status", kStatusRefused).Text("message", message).Text("error", message));
}

Reply GetMail(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "token");
  if (!user.ok())
    return MailRefusal(kTokenRefusalMessage);
  Result<std::vector<InboxMessage>> messages = ListMessages(ctx.db, *user);
  if (!messages.ok())
    return MailRefusal(kUnavailable);
  JsonArray list;
  for (const InboxMessage& message : *messages) {
    list.Add(JsonObject()
                 .Int("id", message.id)
                 .Text("title", message.title)
                 .Text("message", message.body)
                 .Text("timee", ctx.clock.FormatLocal(message.sent_at)));
  }
  return ArrayReply(list);
}

Reply DeleteMail(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "token");
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  Result<int> deleted = DeleteAllMessages(ctx.db, *user);
  if (!deleted.ok())
    return ctx.Refuse(kUnavailable);
  return ObjectReply(
      JsonObject().Int("status", kStatusAccepted).Text("message", "All messages deleted"));
}

Reply Slides(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "Token");
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  Result<std::vector<std::string>> slides = ListSlides(ctx.db);
  if (!slides.ok())
    return ctx.Refuse(kUnavailable);
  JsonArray list;
  for (const std::string& name : *slides) {
    list.Add(JsonObject().Int("status", kStatusAccepted).Text("imageUrls", name));
  }
  return ArrayReply(list);
}

}  // namespace
}  // namespace inbox

void RegisterInboxEndpoints(Router& router, const ServerEnvironment& /*env*/) {
  router.Handle("getmail.php", {"token"}, inbox::GetMail, ReplyShape::kObject);
  router.Handle("deletemail.php", {"token"}, inbox::DeleteMail, ReplyShape::kObject);
  router.Handle("imageslider.php", {"Token"}, inbox::Slides);
  // Image routes are fixed at start, so every slide position has one; an empty
  // position answers 404.
  for (int position = 1; position <= inbox::kMaxSlides; ++position) {
    const std::string name = inbox::SlideImageName(position);
    router.HandleImage(name, markets::ServeStoredImage(name));
  }
}

}  // namespace server
