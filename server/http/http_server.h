// The HTTP side of the server: an event-driven Beast server on a few I/O threads (TLS
// when a certificate is given), Nagle off, with the router's endpoints answered on a
// worker pool of one thread per database connection. An idle or slow connection costs
// memory, not a thread. New connections past the caps (in all, per client address) are
// closed at once. A request from a trusted proxy is counted by the client it names.
//
//   HttpServer http(router, {.images_dir = "images"});
//   Result<int> port = http.Bind("127.0.0.1", 0);  http.Start();  ...  http.Stop();
//
// Threads: Bind/Start/Run from one controlling thread; Stop() from any thread that is
// not one of the server's own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/result.h"
#include "server/core/router.h"
#include "server/http/connection_gate.h"
#include "server/http/http_limits.h"
#include "server/http/trusted_proxies.h"

namespace server {

// Handlers block on the database, so there are as many workers as connections in the
// database pool (DatabasePool::ServingSize); this is the default.
inline constexpr size_t kHttpWorkers = 32;

struct HttpOptions {
  std::string images_dir = {};
  std::string tls_cert = {};
  std::string tls_key = {};
  ConnectionCaps caps = {};
  HttpLimits limits = {};
  size_t io_threads = 2;
  size_t workers = kHttpWorkers;
  // Receives one JSON line per answered request; empty keeps no access log.
  std::function<void(std::string_view)> access_log = {};
  // Requests to these endpoints are counted as bets in the metrics.
  std::vector<std::string> bet_endpoints = {};
  // Peers whose X-Forwarded-For names the client; none by default, so the TCP peer is
  // the client. Their connections are not held to the per-address cap.
  TrustedProxies trusted_proxies = {};
};

class HttpServer {
 public:
  HttpServer(Router& router, HttpOptions options);
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  ~HttpServer();

  // Binds; port 0 picks a free port. Returns the port bound.
  Result<int> Bind(const std::string& host, int port);
  // Serves on threads of the server's own and returns at once.
  void Start();
  // Serves until Stop(); blocks.
  void Run();
  // Ends serving: open connections are dropped, running handlers finish first.
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
