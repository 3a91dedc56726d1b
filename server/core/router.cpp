#include "server/core/router.h"

#include <httplib.h>

#include <exception>

#include "server/core/server_log.h"

namespace server {
namespace {

constexpr std::string_view kApiPrefix = "/api/";
constexpr std::string_view kImagesPrefix = "/images/";
constexpr char kServerError[] = "Something went wrong, please try again";

void Answer(httplib::Response& res, const Reply& reply) {
  res.status = 200;
  res.set_content(reply.body, reply.content_type.c_str());
}

std::string_view EndpointOf(std::string_view path) {
  if (path.substr(0, kApiPrefix.size()) != kApiPrefix) return {};
  return path.substr(kApiPrefix.size());
}

}  // namespace

Reply RequestContext::Fail(const Error& error) const {
  if (!error.detail.empty()) ServerLogError(std::string(endpoint) + ": " + error.detail);
  return Refuse(error.message);
}

void Router::Handle(std::string endpoint_name, Handler handler, ReplyShape shape) {
  auto [it, inserted] = routes_.emplace(std::move(endpoint_name), Route{std::move(handler), shape});
  if (!inserted) ServerLogError("endpoint registered twice: " + it->first);
}

void Router::HandleImage(std::string name, ImageHandler handler) {
  auto [it, inserted] = images_.emplace(std::move(name), std::move(handler));
  if (!inserted) ServerLogError("image registered twice: " + it->first);
}

ReplyShape Router::ShapeOf(std::string_view endpoint_name) const {
  auto it = routes_.find(endpoint_name);
  return it == routes_.end() ? ReplyShape::kArray : it->second.shape;
}

std::optional<Reply> Router::Dispatch(std::string_view endpoint_name, HttpMethod method,
                                      std::string_view form_text,
                                      std::string_view client_address) {
  auto it = routes_.find(endpoint_name);
  if (it == routes_.end()) return std::nullopt;
  const Route& route = it->second;
  Result<Form> form = Form::Decode(form_text);
  if (!form.ok()) {
    ServerLogInfo(std::string(endpoint_name) + ": refused form: " + form.error().detail);
    return Refusal(route.shape, form.error().message);
  }
  try {
    DatabasePool::Lease db = pool_.Acquire();
    RequestContext ctx{endpoint_name, method, *form, clock_, *db, route.shape, client_address};
    return route.handler(ctx);
  } catch (const std::exception& e) {
    ServerLogError(std::string(endpoint_name) + ": handler failed: " + e.what());
  } catch (...) {
    ServerLogError(std::string(endpoint_name) + ": handler failed");
  }
  return Refusal(route.shape, kServerError);
}

void Router::Attach(httplib::Server& http, const std::string& images_dir) {
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kMaxBodyBytes);
  if (!images_dir.empty() && !http.set_mount_point("/images", images_dir)) {
    ServerLogError("images folder not found: " + images_dir);
  }

  auto api = [this](const httplib::Request& req, httplib::Response& res) {
    std::string_view endpoint = EndpointOf(req.path);
    HttpMethod method = req.method == "GET" ? HttpMethod::kGet : HttpMethod::kPost;
    std::string_view form_text = req.body;
    if (method == HttpMethod::kGet) {
      size_t query = req.target.find('?');
      form_text = query == std::string::npos ? std::string_view()
                                             : std::string_view(req.target).substr(query + 1);
    }
    std::optional<Reply> reply = Dispatch(endpoint, method, form_text, req.remote_addr);
    if (!reply) {
      res.status = 404;
      return;
    }
    Answer(res, *reply);
  };
  http.Post(R"(/api/[^/]+)", api);
  http.Get(R"(/api/[^/]+)", api);

  http.Get(R"(/images/[^/]+)", [this](const httplib::Request& req, httplib::Response& res) {
    std::string_view name = std::string_view(req.path).substr(kImagesPrefix.size());
    auto it = images_.find(name);
    if (it == images_.end()) {
      res.status = 404;
      return;
    }
    try {
      Form empty;
      DatabasePool::Lease db = pool_.Acquire();
      RequestContext ctx{name, HttpMethod::kGet, empty, clock_, *db, ReplyShape::kObject};
      std::optional<Image> image = it->second(ctx);
      if (!image) {
        res.status = 404;
        return;
      }
      res.status = 200;
      res.set_content(image->bytes, image->content_type.c_str());
    } catch (const std::exception& e) {
      ServerLogError("image " + std::string(name) + " failed: " + e.what());
      res.status = 404;
    }
  });

  // httplib answers an oversized body with 413 before any handler runs; the client
  // treats that as a failed transfer, so it becomes an ordinary refusal instead.
  httplib::Server::HandlerWithResponse on_error = [this](const httplib::Request& req,
                                                         httplib::Response& res) {
    if (res.status != 413) return httplib::Server::HandlerResponse::Unhandled;
    Answer(res, Refusal(ShapeOf(EndpointOf(req.path)), "Request too large"));
    return httplib::Server::HandlerResponse::Handled;
  };
  http.set_error_handler(on_error);
}

}  // namespace server
