// The HTTP side of the server: a cpp-httplib server (TLS when a certificate is given)
// with the router's endpoints, Nagle off, a fixed worker count and a database pool of
// the same size, so every worker has a connection.
//
//   HttpServer http(router, {.images_dir = "images"});
//   Result<int> port = http.Bind("127.0.0.1", 0);  http.Start();  ...  http.Stop();
//
// Threads: Bind/Start/Stop from one controlling thread; requests run on the workers.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/core/result.h"
#include "server/core/router.h"

namespace httplib {
class Server;
}

namespace server {

inline constexpr size_t kHttpWorkers = 32;

struct HttpOptions {
  std::string images_dir = {};
  std::string tls_cert = {};
  std::string tls_key = {};
};

class HttpServer {
 public:
  HttpServer(Router& router, const HttpOptions& options);
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  ~HttpServer();

  // Binds; port 0 picks a free port. Returns the port bound.
  Result<int> Bind(const std::string& host, int port);
  // Serves until Stop(); blocks.
  void Run();
  // Serves on a thread of its own.
  void Start();
  void Stop();

 private:
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int listen_socket_ = -1;
};

}  // namespace server
