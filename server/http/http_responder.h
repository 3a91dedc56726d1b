// Turns one whole request into its answer: "/api/<name>" through the router (HTTP 200
// with the handler's reply, 404 for an unknown name), "/images/<name>" from the
// router's generated images or the images folder, "/healthz" (200 while the database
// answers, 503 otherwise) and "/metrics". Each answer is counted in the metrics.
//
//   HttpResponder responder(router, "images", metrics, [&] { return gauges(); });
//   HttpAnswer answer = responder.Answer("POST", "/api/market.php", body);
//
// Threads: Answer() on the worker pool, since handlers block on the database.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "server/core/router.h"
#include "server/http/server_metrics.h"

namespace server {

struct HttpAnswer {
  int status = 200;
  std::string content_type = "text/plain";
  std::string body;
  // For the metrics and the access log: the endpoint's name ("images", "healthz",
  // "metrics", or "unknown" for a path the server does not serve) and the outcome
  // ("accepted", "refused", "served", "not_found", "unavailable").
  std::string endpoint;
  std::string outcome;
  // The refusal's message when the outcome is "refused".
  std::string refusal = {};
};

class HttpResponder {
 public:
  HttpResponder(Router& router,
                std::string images_dir,
                ServerMetrics& metrics,
                std::function<TransportGauges()> gauges)
      : router_(router),
        images_dir_(std::move(images_dir)),
        metrics_(metrics),
        gauges_(std::move(gauges)) {}

  // `body` is read as a form for POST; GET reads the query string instead. `client` is the
  // client's address, which the handlers' per-address limits count by.
  HttpAnswer Answer(std::string_view method,
                    std::string_view target,
                    std::string_view body,
                    std::string_view client = {});
  // The refusal for a request whose body or headers exceed the caps.
  HttpAnswer TooLarge(std::string_view target);

 private:
  HttpAnswer Route(std::string_view method,
                   std::string_view target,
                   std::string_view body,
                   std::string_view client);
  void Count(const HttpAnswer& answer, std::chrono::steady_clock::time_point start);
  HttpAnswer Api(std::string_view endpoint,
                 std::string_view method,
                 std::string_view query,
                 std::string_view body,
                 std::string_view client);
  HttpAnswer ImageNamed(std::string_view name);
  HttpAnswer Health();

  Router& router_;
  const std::string images_dir_;
  ServerMetrics& metrics_;
  const std::function<TransportGauges()> gauges_;
};

}  // namespace server
