// The memory the real `matka-server` process holds with 10,000 idle connections open:
// its resident set before and after, and the difference per connection. The server runs
// as a child process, so the benchmark's own sockets do not count against its
// open-file limit or its memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/loopback_socket.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kIdleConnections = 10'000;
constexpr char kServer[] = MATKA_SERVER_BINARY;

struct Child {
  pid_t pid = -1;
  int port = 0;
};

// Starts `serve` on a fresh database with caps above the connections opened, and reads
// the port from its first line.
Child StartServer(const platform::TempDir& folder) {
  int out[2];
  if (pipe(out) != 0)
    return {};
  std::string db = folder.FilePath("idle.db").string();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    execl(kServer, kServer, "serve", "--db", db.c_str(), "--listen", "127.0.0.1:0",
          "--max-connections", "20000", "--max-connections-per-address", "20000", "--idle-timeout",
          "3600", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  char line[256] = {};
  Child child{pid, 0};
  if (fgets(line, sizeof line, lines) != nullptr) {
    std::string text(line);
    child.port = std::atoi(text.c_str() + text.rfind(':') + 1);
  }
  fclose(lines);
  return child;
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0)
      return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The server's own count of open connections, from /metrics.
long OpenConnections(int port) {
  int fd = test_support::ConnectLoopback(port);
  if (fd < 0)
    return -1;
  const std::string request =
      "GET /metrics HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char buffer[4096];
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
    reply.append(buffer, static_cast<size_t>(n));
  close(fd);
  const std::string name = "\nmatka_http_open_connections ";
  size_t at = reply.find(name);
  return at == std::string::npos ? -1 : std::atol(reply.c_str() + at + name.size());
}

void BM_IdleConnectionsMemory(benchmark::State& state) {
  // The benchmark holds one descriptor per connection too.
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);

  platform::TempDir folder;
  Child server = StartServer(folder);
  if (server.port == 0) {
    state.SkipWithError("server did not start");
    return;
  }
  // One request first, so the baseline includes a warmed-up server.
  OpenConnections(server.port);
  long before = ResidentKilobytes(server.pid);
  long after = before;
  long opened = 0;
  for (auto _ : state) {
    std::vector<int> idle;
    for (int i = 0; i < kIdleConnections; ++i) {
      int fd = test_support::ConnectLoopback(server.port);
      if (fd < 0)
        break;
      idle.push_back(fd);
    }
    opened = static_cast<long>(idle.size());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (OpenConnections(server.port) < opened + 1 &&
           std::chrono::steady_clock::now() < deadline) {
    }
    after = ResidentKilobytes(server.pid);
    for (int fd : idle)
      close(fd);
  }
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
  state.counters["connections"] = static_cast<double>(opened);
  state.counters["rss_before_mib"] = static_cast<double>(before) / 1024;
  state.counters["rss_after_mib"] = static_cast<double>(after) / 1024;
  state.counters["bytes_per_connection"] =
      opened == 0 ? 0 : static_cast<double>(after - before) * 1024 / static_cast<double>(opened);
}
BENCHMARK(BM_IdleConnectionsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
