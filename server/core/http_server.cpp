#include "server/core/http_server.h"

#include <httplib.h>
#include <sys/socket.h>

namespace server {
namespace {

// cpp-httplib listens with a backlog of 5; a burst of clients beyond that has its
// handshakes dropped and the requests time out, so the socket listens again deeper.
constexpr int kListenBacklog = 1024;
constexpr size_t kKeepAliveRequests = 1000;

}  // namespace

HttpServer::HttpServer(Router& router, const HttpOptions& options) {
  if (!options.tls_cert.empty()) {
    http_ = std::make_unique<httplib::SSLServer>(options.tls_cert.c_str(),
                                                 options.tls_key.c_str());
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  http_->new_task_queue = [] { return new httplib::ThreadPool(kHttpWorkers); };
  // The client keeps one connection; reconnecting every fifth request (the library's
  // default) costs a handshake per five bets.
  http_->set_keep_alive_max_count(kKeepAliveRequests);
  http_->set_socket_options([this](int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listen_socket_ = socket;
  });
  router.Attach(*http_, options.images_dir);
}

HttpServer::~HttpServer() { Stop(); }

Result<int> HttpServer::Bind(const std::string& host, int port) {
  if (!http_->is_valid()) return Error{"TLS certificate or key could not be loaded", ""};
  int bound = port == 0 ? http_->bind_to_any_port(host.c_str())
                        : (http_->bind_to_port(host.c_str(), port) ? port : -1);
  if (bound < 0) return Error{"cannot listen on " + host + ":" + std::to_string(port), ""};
  if (listen_socket_ >= 0) ::listen(listen_socket_, kListenBacklog);
  return bound;
}

void HttpServer::Run() { http_->listen_after_bind(); }

void HttpServer::Start() {
  thread_ = std::thread([this] { Run(); });
  // stop() is a no-op until the accept loop runs, so a quick Stop() would hang.
  while (!http_->is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace server
