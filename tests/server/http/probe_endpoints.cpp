/*
 * Gives the HTTP tests something to observe at both ends: handlers that turn a request into a
 * predictable reply, a builder for raw request bytes and a reader for the metrics text. A handler
 * that takes a field parses it first and refuses with the form's own error message, so bad input
 * and accepted input give different replies.
 */
#include "tests/server/http/probe_endpoints.h"

#include <cstdlib>

namespace server::testing {

void RegisterProbes(Router& router, const ServerEnvironment&) {
  router.Handle("echo.php", {"name"}, [](RequestContext& ctx) {
    Result<std::string> name = ctx.form.Text("name");
    if (!name.ok())
      return ctx.Refuse(name.error().message);
    return ArrayReply(JsonObject().Int("status", 1).Text("message", *name));
  });
  router.Handle(
      "length.php", {"doc"},
      [](RequestContext& ctx) {
        // The limit of 200,000 leaves room for the 150,000-character documents the transport test
        // sends.
        Result<std::string> doc = ctx.form.Text("doc", 200'000);
        if (!doc.ok())
          return ctx.Refuse(doc.error().message);
        return ObjectReply(
            JsonObject().Int("status", 1).Int("length", static_cast<int64_t>(doc->size())));
      },
      ReplyShape::kObject);
  router.Handle("large.php", {"size"}, [](RequestContext& ctx) {
    // The lower bound of 1 also keeps a negative number from reaching the cast to size_t below.
    Result<int64_t> size = ctx.form.Integer("size", 1, 64 << 20);
    if (!size.ok())
      return ctx.Refuse(size.error().message);
    return Reply{std::string(static_cast<size_t>(*size), 'L'), "text/plain"};
  });
  router.Handle("client.php", {}, [](RequestContext& ctx) {
    return ArrayReply(JsonObject().Int("status", 1).Text("message", ctx.client_address));
  });
  router.Handle("betplace.php", {"amount"}, [](RequestContext& ctx) {
    Result<int64_t> amount = ctx.form.Integer("amount", 1, 1000);
    if (!amount.ok())
      return ctx.Refuse(amount.error().message);
    // Amounts from 11 to 1000 parse but are refused here: 50 gets this message, while "none"
    // already failed in Integer with a different one.
    if (*amount > 10)
      return ctx.Refuse("Insufficient balance");
    return ArrayReply(JsonObject().Int("status", 1).Text("message", "Bet placed successfully"));
  });
}

std::string PostRequest(const std::string& path,
                        const std::string& body,
                        const std::string& extra_headers) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra_headers +
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

long MetricSample(const std::string& metrics, const std::string& name) {
  // The newline and the space make the name match whole, at the start of a line, so a longer name
  // sharing the prefix is passed over.
  const std::string line = "\n" + name + " ";
  size_t at = metrics.find(line);
  return at == std::string::npos ? -1 : std::atol(metrics.c_str() + at + line.size());
}

}  // namespace server::testing
