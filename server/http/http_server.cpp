/*
 * Accepts TCP connections and starts a coroutine for each one that the gate admits. Bind loads the
 * TLS files and opens the listener, Start launches the accept loop and the I/O threads, and Stop
 * ends both before joining the workers; Bind has to come before Start, since the loop ends at once
 * on an acceptor that is not open. All of them work on one State object, to whose members the
 * connections hold references, so its member order and the order of steps in Stop decide what is
 * still alive when a connection ends.
 */
#include "server/http/http_server.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/core/server_log.h"
#include "server/http/http_connection.h"
#include "server/http/http_responder.h"
#include "server/http/server_metrics.h"
#include "server/http/worker_pool.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Out of file descriptors (or a similar passing failure): pause accepting briefly
// rather than spin on the error.
constexpr auto kAcceptRetryPause = std::chrono::milliseconds(100);

Peer PeerOf(const tcp::socket& socket, const TrustedProxies& proxies) {
  error_code error;
  asio::ip::address address = socket.remote_endpoint(error).address();
  // The client may already have gone. Such peers share the address "unknown", and with it one
  // per-address count, and are not treated as proxies.
  if (error)
    return Peer{.address = "unknown"};
  // Normalising comes first so that the gate's key and the proxy lookup see the same form of the
  // address.
  address = NormalisedAddress(address);
  return Peer{.address = address.to_string(), .trusted_proxy = proxies.Contains(address)};
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. The gate and the workers read
// options while being built, and the responder keeps a reference to metrics, so those must stay
// above their users.
struct HttpServer::State {
  State(Router& router, HttpOptions options_in)
      : options(std::move(options_in)),
        gate(options.caps),
        workers(options.workers),
        responder(router, options.images_dir, metrics, [this] { return Gauges(); }) {
    for (const std::string& endpoint : options.bet_endpoints)
      metrics.CountAsBets(endpoint);
  }

  // Called through the responder on each /metrics request, while connections and workers go on.
  // The four numbers are read one after another, so they need not belong to the same instant.
  TransportGauges Gauges() const {
    return TransportGauges{.open_connections = gate.open(),
                           .workers = workers.threads(),
                           .workers_busy = workers.busy(),
                           .jobs_queued = workers.queued()};
  }

  asio::awaitable<void> AcceptLoop();

  const HttpOptions options;
  ServerMetrics metrics;
  ConnectionGate gate;
  WorkerPool workers;
  HttpResponder responder;
  // Null means plain HTTP. Bind sets it before the I/O threads start, and AcceptLoop only reads
  // it.
  std::unique_ptr<asio::ssl::context> tls;
  // Declared after everything a connection uses, so it is destroyed first, and with it
  // every connection still open.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::vector<std::thread> threads;

  // Guards started, stopped and threads. Stop holds it while joining, so a second caller waits
  // until the first has finished.
  std::mutex stop_mutex;
  std::condition_variable stopped_changed;
  bool started = false;
  bool stopped = false;
};

asio::awaitable<void> HttpServer::State::AcceptLoop() {
  ConnectionServices services{responder, workers, options.limits, options.access_log,
                              options.trusted_proxies};
  asio::steady_timer pause(io);
  for (;;) {
    error_code error;
    // The strand becomes the new socket's executor, so one connection's handlers never overlap
    // even with several I/O threads, while different connections can run in parallel.
    tcp::socket socket = co_await acceptor.async_accept(
        asio::make_strand(io), asio::redirect_error(asio::use_awaitable, error));
    // A cancelled accept or a closed acceptor will not recover, so the loop ends instead of
    // retrying.
    if (error == asio::error::operation_aborted || !acceptor.is_open())
      co_return;
    if (error) {
      ServerLogError("accept failed: " + error.message());
      pause.expires_after(kAcceptRetryPause);
      // The wait's own result is ignored: the loop tries to accept again either way.
      co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
      continue;
    }
    Peer peer = PeerOf(socket, options.trusted_proxies);
    ConnectionGate::Admission admission =
        gate.Admit(peer.address, peer.trusted_proxy ? AddressCap::kExempt : AddressCap::kApplies);
    // No ticket means a cap was reached. The socket is closed before any TLS handshake or read, so
    // a turned-away client costs little.
    if (!admission.ticket) {
      metrics.RecordRejectedConnection(admission.cap);
      socket.close(error);
      continue;
    }
    // A failure here is ignored; the connection works without the option, only with possible
    // delays on small writes.
    socket.set_option(tcp::no_delay(true), error);
    // Taken before the socket is moved, since function arguments have no fixed order of evaluation
    // and a moved-from socket must not be asked for its executor.
    auto executor = socket.get_executor();
    if (tls) {
      // The coroutine takes the ticket by value, so the ticket travels with the connection and not
      // with this loop.
      asio::co_spawn(executor,
                     ServeTlsConnection(std::move(socket), *tls, std::move(*admission.ticket),
                                        std::move(peer), services),
                     asio::detached);
    } else {
      asio::co_spawn(executor,
                     ServePlainConnection(std::move(socket), std::move(*admission.ticket),
                                          std::move(peer), services),
                     asio::detached);
    }
  }
}

HttpServer::HttpServer(Router& router, HttpOptions options)
    : state_(std::make_unique<State>(router, std::move(options))) {}

HttpServer::~HttpServer() {
  Stop();
}

Result<int> HttpServer::Bind(const std::string& host, int port) {
  State& s = *state_;
  if (!s.options.tls_cert.empty()) {
    s.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    // With these versions switched off, TLS 1.2 is the oldest a client can negotiate.
    s.tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                       asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                       asio::ssl::context::no_tlsv1_1);
    error_code error;
    s.tls->use_certificate_chain_file(s.options.tls_cert, error);
    if (!error)
      s.tls->use_private_key_file(s.options.tls_key, asio::ssl::context::pem, error);
    if (error)
      return Error{"TLS certificate or key could not be loaded", error.message()};
  }
  std::string where = host + ":" + std::to_string(port);
  error_code error;
  tcp::resolver resolver(s.io);
  auto found = resolver.resolve(host, std::to_string(port),
                                tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error || found.empty())
    return Error{"cannot listen on " + where, error.message()};
  // Only the first resolved address is used, so a host name with several addresses listens on one
  // of them.
  tcp::endpoint endpoint = found.begin()->endpoint();
  s.acceptor.open(endpoint.protocol(), error);
  // Must come before bind to have an effect; it lets a restarted server take its port while old
  // connections linger in TIME_WAIT.
  if (!error)
    s.acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error)
    s.acceptor.bind(endpoint, error);
  if (!error)
    s.acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error)
    return Error{"cannot listen on " + where, error.message()};
  // Asks the socket rather than returning the argument, since for port 0 the system has chosen the
  // number.
  return static_cast<int>(s.acceptor.local_endpoint().port());
}

void HttpServer::Start() {
  State& s = *state_;
  std::lock_guard<std::mutex> lock(s.stop_mutex);
  if (s.started)
    return;
  s.started = true;
  // Spawned before the threads start, because run() returns at once when the io_context has no
  // work.
  asio::co_spawn(s.io, s.AcceptLoop(), asio::detached);
  // At least one thread runs even if io_threads is 0, or nothing would be served.
  for (size_t i = 0; i < std::max<size_t>(1, s.options.io_threads); ++i) {
    s.threads.emplace_back([&s] { s.io.run(); });
  }
}

void HttpServer::Run() {
  Start();
  State& s = *state_;
  std::unique_lock<std::mutex> lock(s.stop_mutex);
  // The predicate covers a Stop that came before this wait, and spurious wake-ups.
  s.stopped_changed.wait(lock, [&s] { return s.stopped; });
}

void HttpServer::Stop() {
  State& s = *state_;
  std::lock_guard<std::mutex> lock(s.stop_mutex);
  if (s.stopped)
    return;
  // The I/O threads end first, so no connection hands the workers anything more; the
  // workers then finish what they hold, whose completions wait in the stopped
  // io_context and are dropped with it.
  s.io.stop();
  // A thread cannot join itself, so Stop must not be called from an I/O thread or a worker.
  for (std::thread& thread : s.threads)
    thread.join();
  s.workers.Join();
  s.stopped = true;
  s.stopped_changed.notify_all();
}

}  // namespace server
