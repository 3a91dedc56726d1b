// "market.php" requests per second through the whole server (transport, worker pool,
// router, SQLite) with 64 clients on kept-alive loopback connections, against a minimal
// Beast hello-world on the same number of I/O threads answering the same clients.
// Reports both rates and their ratio (market over hello-world).

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>  // Asio 1.74's awaitable.hpp uses std::exchange without including it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "server/core/database_pool.h"
#include "server/http/http_server.h"
#include "tests/support/loopback_socket.h"
#include "tests/support/temp_dir.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr int kClients = 64;
constexpr int kRequestsPerClient = 500;
constexpr char kNow[] = "2026-12-22T10:00:00+05:30";

// Sends `request` and reads one whole Content-Length reply; false on any failure.
bool Exchange(int fd, const std::string& request, std::string& pending) {
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(request.size())) {
    return false;
  }
  char buffer[16 * 1024];
  for (;;) {
    size_t head_end = pending.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      size_t length_at = pending.find("Content-Length: ");
      if (length_at == std::string::npos || length_at > head_end)
        return false;
      size_t total = head_end + 4 + std::strtoul(pending.c_str() + length_at + 16, nullptr, 10);
      if (pending.size() >= total) {
        pending.erase(0, total);
        return true;
      }
    }
    ssize_t read = recv(fd, buffer, sizeof buffer, 0);
    if (read <= 0)
      return false;
    pending.append(buffer, static_cast<size_t>(read));
  }
}

// Runs kClients kept-alive clients to completion; returns the seconds taken and sets
// `answered` to the requests that got a whole reply.
double RunClients(int port, const std::string& request, int64_t& answered) {
  std::atomic<int64_t> ok{0};
  std::vector<std::thread> clients;
  auto start = std::chrono::steady_clock::now();
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&] {
      int fd = test_support::ConnectLoopback(port);
      std::string pending;
      for (int i = 0; fd >= 0 && i < kRequestsPerClient && Exchange(fd, request, pending); ++i) {
        ok.fetch_add(1, std::memory_order_relaxed);
      }
      if (fd >= 0)
        close(fd);
    });
  }
  for (std::thread& client : clients)
    client.join();
  answered = ok.load();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const std::string kMarketRequest =
    "POST /api/market.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 0\r\n\r\n";

// The reference point: Beast's own example server reduced to one answer.
asio::awaitable<void> HelloConnection(beast::tcp_stream stream) {
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
    boost::system::error_code error;
    co_await http::async_read(stream, buffer, request,
                              asio::redirect_error(asio::use_awaitable, error));
    if (error)
      co_return;
    http::response<http::string_body> response{http::status::ok, request.version()};
    response.set(http::field::content_type, "text/plain");
    response.body() = "Hello, world!";
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    co_await http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, error));
    if (error || !request.keep_alive())
      co_return;
  }
}

asio::awaitable<void> HelloAccept(asio::ip::tcp::acceptor& acceptor) {
  for (;;) {
    boost::system::error_code error;
    asio::ip::tcp::socket socket =
        co_await acceptor.async_accept(asio::make_strand(acceptor.get_executor()),
                                       asio::redirect_error(asio::use_awaitable, error));
    if (error)
      co_return;
    socket.set_option(asio::ip::tcp::no_delay(true), error);
    auto executor = socket.get_executor();
    asio::co_spawn(executor, HelloConnection(beast::tcp_stream(std::move(socket))), asio::detached);
  }
}

// The hello-world on its own I/O threads, as many as the server's.
class HelloWorldServer {
 public:
  explicit HelloWorldServer(size_t io_threads) {
    asio::co_spawn(io_, HelloAccept(acceptor_), asio::detached);
    for (size_t i = 0; i < io_threads; ++i)
      threads_.emplace_back([this] { io_.run(); });
  }
  ~HelloWorldServer() {
    io_.stop();
    for (std::thread& thread : threads_)
      thread.join();
  }
  int port() const { return acceptor_.local_endpoint().port(); }

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
  std::vector<std::thread> threads_;
};

// Each iteration runs one round against the hello-world and one against the server, so
// both see the same machine load; the ratio is of the two rates over all rounds.
void BM_MarketListAgainstHelloWorld(benchmark::State& state) {
  platform::TempDir folder;
  std::string db_path = folder.FilePath("bench.db").string();
  {
    auto db = Database::Open(db_path);
    (void)ApplyMigrations(**db, AllMigrations());
    (void)(*db)->ExecuteScript(
        "INSERT INTO markets (id, name, open_time, close_time) VALUES"
        " (1, 'MORNING', '09:00', '09:30'), (2, 'SRIDEVI', '09:30', '11:00'),"
        " (3, 'MILAN DAY', '11:00', '12:00'), (4, 'KALYAN', '13:00', '14:00'),"
        " (5, 'RAJDHANI', '15:00', '16:00'), (6, 'MAIN BAZAR', '18:00', '20:00')");
  }
  ServerClock clock = *ServerClock::StartingAt(kNow);
  auto pool = DatabasePool::Open(db_path, kHttpWorkers);
  ServerEnvironment env;
  env.mode = RunMode::kTest;
  env.settings_file = folder.FilePath("bench.settings");
  Router router(**pool, clock);
  RegisterAllEndpoints(router, env);
  HttpOptions options;
  HttpServer http(router, options);
  int port = *http.Bind("127.0.0.1", 0);
  http.Start();
  HelloWorldServer hello(options.io_threads);

  const std::string hello_request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  int64_t market_answered = 0;
  int64_t hello_answered = 0;
  double market_seconds = 0;
  double hello_seconds = 0;
  for (auto _ : state) {
    int64_t answered = 0;
    double seconds = RunClients(hello.port(), hello_request, answered);
    hello_seconds += seconds;
    hello_answered += answered;
    seconds = RunClients(port, kMarketRequest, answered);
    market_seconds += seconds;
    market_answered += answered;
    state.SetIterationTime(seconds);
  }
  http.Stop();
  double market_rate = static_cast<double>(market_answered) / market_seconds;
  double hello_rate = static_cast<double>(hello_answered) / hello_seconds;
  state.counters["market_per_second"] = market_rate;
  state.counters["hello_per_second"] = hello_rate;
  state.counters["ratio"] = market_rate / hello_rate;
  state.counters["unanswered"] = static_cast<double>(2 * static_cast<int64_t>(state.iterations()) *
                                                         kClients * kRequestsPerClient -
                                                     market_answered - hello_answered);
}
BENCHMARK(BM_MarketListAgainstHelloWorld)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace server
