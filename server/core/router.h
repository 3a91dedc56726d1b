// Maps endpoint names to handlers: every endpoint lives under "/api/<name>", every
// generated image under "/images/<name>". Each endpoint declares the form fields its
// handler reads; the handler's form answers only those, so the declaration is what the
// handler really reads and the client's requests can be checked against it. A body that
// fails to decode or a handler that throws (reading an undeclared field among others)
// gets a refusal in the endpoint's shape instead, never a 500; the HTTP layer answers
// every reply with HTTP 200.
//
//   router.Handle("calendar.php", {"verToken", "calendar"}, Calendar, ReplyShape::kObject);
//   std::optional<Reply> reply = router.Dispatch("market.php", HttpMethod::kPost, body);
//
// Threads: register before serving; Dispatch(), RenderImage() and CheckDatabase() then
// run on the HTTP server's workers, each with a database connection of its own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/database_pool.h"
#include "server/core/form.h"
#include "server/core/reply.h"
#include "server/core/server_clock.h"

namespace server {

enum class HttpMethod { kGet, kPost };

struct RequestContext {
  std::string_view endpoint;
  HttpMethod method;
  const Form& form;
  const ServerClock& clock;
  Database& db;
  ReplyShape shape;
  // The client's IP address: the TCP peer's, or the one a trusted proxy's X-Forwarded-For
  // names (a header from any other peer is ignored); normalised address text, which the
  // per-address limits count by.
  std::string_view client_address = {};

  // A refusal in this endpoint's shape.
  Reply Refuse(std::string_view message) const { return Refusal(shape, message); }
  // A refusal with the error's message; its detail, if any, goes to the log.
  Reply Fail(const Error& error) const;
};

using Handler = std::function<Reply(RequestContext&)>;

struct Image {
  std::string content_type;
  std::string bytes;
};
using ImageHandler = std::function<std::optional<Image>(RequestContext&)>;

class Router {
 public:
  Router(DatabasePool& pool, const ServerClock& clock) : pool_(pool), clock_(clock) {}

  void Handle(std::string endpoint_name,
              FormFields fields,
              Handler handler,
              ReplyShape shape = ReplyShape::kArray);
  // An image generated on request, served under "/images/<name>".
  void HandleImage(std::string name, ImageHandler handler);

  bool Has(std::string_view endpoint_name) const { return routes_.count(endpoint_name) > 0; }
  ReplyShape ShapeOf(std::string_view endpoint_name) const;
  // Every registered endpoint's name, in name order.
  std::vector<std::string> EndpointNames() const;
  // The form fields the endpoint's handler reads; nullptr for an unknown endpoint.
  const FormFields* FieldsOf(std::string_view endpoint_name) const;

  // Runs one request as the HTTP layer would; nullopt for an unknown endpoint.
  std::optional<Reply> Dispatch(std::string_view endpoint_name, HttpMethod method,
                                std::string_view form_text, std::string_view client_address = {});

  // A generated image; nullopt when no handler has that name, it has nothing to show
  // or it failed.
  std::optional<Image> RenderImage(std::string_view name);

  // Whether a database connection can read the schema's own table.
  Status CheckDatabase();

 private:
  struct Route {
    FormFields fields;
    Handler handler;
    ReplyShape shape;
  };

  DatabasePool& pool_;
  const ServerClock& clock_;
  std::map<std::string, Route, std::less<>> routes_;
  std::map<std::string, ImageHandler, std::less<>> images_;
};

}  // namespace server
