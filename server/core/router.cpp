/*
 * Keeps endpoints and images in two name-ordered maps filled at registration, then looks each
 * request up there. Dispatch decodes the form, limits it to the declared fields, leases a database
 * connection and runs the handler, turning a failure on the way into a refusal. RenderImage takes
 * the same path without a form and answers nullopt instead.
 */
#include "server/core/router.h"

#include <exception>

#include "server/core/server_log.h"

namespace server {
namespace {

constexpr char kServerError[] = "Something went wrong, please try again";

}  // namespace

Reply RequestContext::Fail(const Error& error) const {
  // The detail goes to the log only; the client sees just the message.
  if (!error.detail.empty()) ServerLogError(std::string(endpoint) + ": " + error.detail);
  return Refuse(error.message);
}

void Router::Handle(std::string endpoint_name,
                    FormFields fields,
                    Handler handler,
                    ReplyShape shape) {
  auto [it, inserted] = routes_.emplace(std::move(endpoint_name),
                                        Route{std::move(fields), std::move(handler), shape});
  // The first registration stays and the second is dropped. The name is read from the map entry
  // because the argument has been moved from.
  if (!inserted) ServerLogError("endpoint registered twice: " + it->first);
}

void Router::HandleImage(std::string name, ImageHandler handler) {
  auto [it, inserted] = images_.emplace(std::move(name), std::move(handler));
  if (!inserted) ServerLogError("image registered twice: " + it->first);
}

ReplyShape Router::ShapeOf(std::string_view endpoint_name) const {
  auto it = routes_.find(endpoint_name);
  // An unknown name gets the same shape that Handle uses by default.
  return it == routes_.end() ? ReplyShape::kArray : it->second.shape;
}

std::vector<std::string> Router::EndpointNames() const {
  std::vector<std::string> names;
  for (const auto& [name, route] : routes_)
    names.push_back(name);
  return names;
}

const FormFields* Router::FieldsOf(std::string_view endpoint_name) const {
  auto it = routes_.find(endpoint_name);
  return it == routes_.end() ? nullptr : &it->second.fields;
}

std::optional<Reply> Router::Dispatch(std::string_view endpoint_name, HttpMethod method,
                                      std::string_view form_text,
                                      std::string_view client_address) {
  auto it = routes_.find(endpoint_name);
  if (it == routes_.end()) return std::nullopt;
  // The reference stays valid while the handler runs because registration ends before serving
  // starts.
  const Route& route = it->second;
  Result<Form> form = Form::Decode(form_text);
  if (!form.ok()) {
    ServerLogInfo(std::string(endpoint_name) + ": refused form: " + form.error().detail);
    return Refusal(route.shape, form.error().message);
  }
  form->AnswerOnly(route.fields);
  try {
    // Leased inside the try, so an exception from acquiring a connection also ends in a refusal.
    // The lease is declared before the context that refers to its database and so outlives it.
    DatabasePool::Lease db = pool_.Acquire();
    RequestContext ctx{endpoint_name, method, *form, clock_, *db, route.shape, client_address};
    return route.handler(ctx);
  } catch (const std::exception& e) {
    ServerLogError(std::string(endpoint_name) + ": handler failed: " + e.what());
  } catch (...) {
    ServerLogError(std::string(endpoint_name) + ": handler failed");
  }
  // Reached only after an exception; its text was logged and the client gets the general message.
  return Refusal(route.shape, kServerError);
}

std::optional<Image> Router::RenderImage(std::string_view name) {
  auto it = images_.find(name);
  if (it == images_.end()) return std::nullopt;
  try {
    Form empty;
    DatabasePool::Lease db = pool_.Acquire();
    RequestContext ctx{name, HttpMethod::kGet, empty, clock_, *db, ReplyShape::kObject};
    return it->second(ctx);
  } catch (const std::exception& e) {
    ServerLogError("image " + std::string(name) + " failed: " + e.what());
  }
  return std::nullopt;
}

Status Router::CheckDatabase() {
  DatabasePool::Lease db = pool_.Acquire();
  // Reads a table, so the database's storage answers and not only the connection.
  Result<std::optional<int64_t>> read = db->QueryInt("SELECT MAX(id) FROM schema_migrations");
  if (!read.ok()) return read.error();
  return Status::Ok();
}

}  // namespace server
