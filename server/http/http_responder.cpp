/*
 * Picks the answer for a request by its path and method and labels it for the metrics. Answer
 * starts the clock, Route hands over to Api, ImageNamed, Health or the metrics text, and Count
 * records what came back; TooLarge skips Route, so no handler runs for it, but is counted the same
 * way. The object changes no member of its own while answering; what changes lives in the router
 * and the metrics it refers to. Whoever adds a route must give its answer a fixed endpoint name,
 * because that name becomes a metrics label.
 */
#include "server/http/http_responder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/core/server_log.h"

namespace server {
namespace {

constexpr std::string_view kApiPrefix = "/api/";
constexpr std::string_view kImagesPrefix = "/images/";
constexpr char kTooLarge[] = "Request too large";
constexpr char kUnknownEndpoint[] = "unknown";

// Without a '?', find gives npos and substr then keeps the whole target. The view points into the
// target's own memory.
std::string_view WithoutQuery(std::string_view target) {
  return target.substr(0, target.find('?'));
}

// The npos test is needed because npos + 1 wraps to 0, which would return the whole target as its
// query. "/a?" gives an empty query.
std::string_view QueryOf(std::string_view target) {
  size_t mark = target.find('?');
  return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of reading past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

HttpAnswer NotFound() {
  return HttpAnswer{404, "text/plain", "not found\n", kUnknownEndpoint, "not_found"};
}

// A refusal is still HTTP 200; only the outcome and refusal fields tell it from an accepted reply.
HttpAnswer FromReply(std::string endpoint, Reply reply) {
  bool refused = !reply.refusal.empty();
  return HttpAnswer{200,
                    std::move(reply.content_type),
                    std::move(reply.body),
                    std::move(endpoint),
                    refused ? "refused" : "accepted",
                    std::move(reply.refusal)};
}

std::string ContentTypeOf(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  if (extension == ".png")
    return "image/png";
  if (extension == ".jpg" || extension == ".jpeg")
    return "image/jpeg";
  if (extension == ".gif")
    return "image/gif";
  if (extension == ".webp")
    return "image/webp";
  return "application/octet-stream";
}

// A plain file name: no folder separators and nothing that climbs out of the folder.
bool IsPlainName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the set; a view built from the literal alone would stop
  // before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

HttpAnswer HttpResponder::Answer(std::string_view method,
                                 std::string_view target,
                                 std::string_view body,
                                 std::string_view client) {
  auto start = std::chrono::steady_clock::now();
  HttpAnswer answer = Route(method, target, body, client);
  Count(answer, start);
  return answer;
}

HttpAnswer HttpResponder::TooLarge(std::string_view target) {
  auto start = std::chrono::steady_clock::now();
  std::string_view endpoint = WithoutQuery(target);
  // The caps are checked before routing, so the endpoint is cut out here just as Route does it.
  endpoint = StartsWith(endpoint, kApiPrefix) ? endpoint.substr(kApiPrefix.size()) : "";
  // A name the router does not have is never used as a label, so made-up paths cannot add metric
  // series.
  HttpAnswer answer = FromReply(router_.Has(endpoint) ? std::string(endpoint) : kUnknownEndpoint,
                                Refusal(router_.ShapeOf(endpoint), kTooLarge));
  Count(answer, start);
  return answer;
}

void HttpResponder::Count(const HttpAnswer& answer, std::chrono::steady_clock::time_point start) {
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  metrics_.RecordRequest(answer.endpoint, answer.outcome, answer.refusal, seconds);
}

HttpAnswer HttpResponder::Route(std::string_view method,
                                std::string_view target,
                                std::string_view body,
                                std::string_view client) {
  std::string_view path = WithoutQuery(target);
  bool get = method == "GET";
  // Other methods on an /api/ path fall through to the GET test below and end as 404.
  if (StartsWith(path, kApiPrefix) && (get || method == "POST")) {
    return Api(path.substr(kApiPrefix.size()), method, QueryOf(target), body, client);
  }
  if (!get)
    return NotFound();
  if (StartsWith(path, kImagesPrefix))
    return ImageNamed(path.substr(kImagesPrefix.size()));
  if (path == "/healthz")
    return Health();
  if (path == "/metrics") {
    // This scrape is counted only after its text is built, so it shows up in the next one.
    return HttpAnswer{200, "text/plain; version=0.0.4; charset=utf-8", metrics_.Render(gauges_()),
                      "metrics", "served"};
  }
  return NotFound();
}

HttpAnswer HttpResponder::Api(std::string_view endpoint,
                              std::string_view method,
                              std::string_view query,
                              std::string_view body,
                              std::string_view client) {
  bool get = method == "GET";
  // Route lets only GET and POST through, so whatever is not GET is POST. A POST to "/api/a?b=1"
  // passes its body on and ignores "b=1".
  std::optional<Reply> reply = router_.Dispatch(
      endpoint, get ? HttpMethod::kGet : HttpMethod::kPost, get ? query : body, client);
  if (!reply)
    return NotFound();
  return FromReply(std::string(endpoint), std::move(*reply));
}

HttpAnswer HttpResponder::ImageNamed(std::string_view name) {
  // Generated images come first, so one hides a file of the same name in the folder.
  if (std::optional<Image> image = router_.RenderImage(name)) {
    return HttpAnswer{200, std::move(image->content_type), std::move(image->bytes), "images",
                      "served"};
  }
  if (images_dir_.empty() || !IsPlainName(name))
    return NotFound();
  std::filesystem::path file = std::filesystem::path(images_dir_) / name;
  std::error_code error;
  // The error_code overload makes a missing or unreadable path answer false rather than throw.
  if (!std::filesystem::is_regular_file(file, error))
    return NotFound();
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // If the file went away after the check above, the open has failed and the answer is 404.
  if (!in)
    return NotFound();
  return HttpAnswer{200, ContentTypeOf(file), std::move(bytes).str(), "images", "served"};
}

HttpAnswer HttpResponder::Health() {
  Status database = router_.CheckDatabase();
  if (!database.ok()) {
    // The cause goes to the log only; the client gets a fixed text.
    ServerLogError("health check: " + database.error().message + " " + database.error().detail);
    return HttpAnswer{503, "text/plain", "database unreachable\n", "healthz", "unavailable"};
  }
  return HttpAnswer{200, "text/plain", "ok\n", "healthz", "served"};
}

}  // namespace server
