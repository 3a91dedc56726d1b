#include "desktop/demo_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/runtime/child_process.h"

extern char** environ;

namespace desktop {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Reads the next line before `deadline`; `seen` keeps what was read past it. Nothing on
// timeout or end of output.
std::optional<std::string> ReadLine(int fd, std::string& seen, Clock::time_point deadline) {
  char buffer[256];
  while (true) {
    if (const size_t nl = seen.find('\n'); nl != std::string::npos) {
      std::string line = seen.substr(0, nl);
      seen.erase(0, nl + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd pfd{fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    seen.append(buffer, static_cast<size_t>(n));
  }
}

// The server a terminating signal must stop; written before the handlers are installed.
volatile sig_atomic_t g_server_pid = 0;

void StopServerAndDie(int signal_number) {
  // Only async-signal-safe calls: kill, signal, raise.
  if (g_server_pid > 0) ::kill(static_cast<pid_t>(g_server_pid), SIGTERM);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

}  // namespace

void DemoServer::StopOnTermination(const DemoServer* server) {
  g_server_pid = server != nullptr ? server->pid_ : 0;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    ::signal(signal_number, server != nullptr ? StopServerAndDie : SIG_DFL);
  }
}

std::optional<std::string> ParseListeningLine(const std::string& line) {
  static constexpr std::string_view kPrefix = "listening on ";
  std::string_view text = line;
  if (text.ends_with('\r')) text.remove_suffix(1);
  if (!text.starts_with(kPrefix)) return std::nullopt;
  text.remove_prefix(kPrefix.size());
  if (!text.starts_with("http://") || !text.ends_with("/api/")) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> ParseDemoUserLine(const std::string& line) {
  static constexpr std::string_view kPrefix = "demo user ";
  std::string_view text = line;
  if (!text.starts_with(kPrefix))
    return std::nullopt;
  text.remove_prefix(kPrefix.size());
  const size_t end = text.find(' ');
  if (end == 0 || end == std::string_view::npos || !text.substr(end).starts_with(" password ")) {
    return std::nullopt;
  }
  return std::string(text.substr(0, end));
}

fs::path DemoServer::FindBeside(const fs::path& client_binary) {
  const fs::path folder = client_binary.parent_path();
  // <build>/src/desktop/app/matka-client beside <build>/server/app/[main/]matka-server.
  const fs::path build_root = folder.parent_path().parent_path().parent_path();
  const fs::path candidates[] = {folder / "matka-server",
                                 build_root / "server" / "app" / "main" / "matka-server",
                                 build_root / "server" / "app" / "matka-server"};
  std::error_code ec;
  for (const fs::path& candidate : candidates) {
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return candidates[1];
}

std::variant<std::unique_ptr<DemoServer>, std::string> DemoServer::Start(
    DemoServerOptions options) {
  std::error_code ec;
  if (!fs::is_regular_file(options.binary, ec) || ::access(options.binary.c_str(), X_OK) != 0) {
    return "demo server not found: " + options.binary.string() +
           " (build matka-server or pass --server PATH)";
  }
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    return std::string("cannot start the demo server: ") + std::strerror(errno);
  }
  std::vector<std::string> args = {options.binary.string(), "serve",
                                   "--demo",                "--db",
                                   options.database.string(), "--listen",
                                   "127.0.0.1:0"};
  if (!options.demo_password_file.empty()) {
    args.insert(args.end(), {"--demo-password-file", options.demo_password_file.string()});
  }
  args.insert(args.end(), options.extra_args.begin(), options.extra_args.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // Tied to the client: a client killed outright gets no chance to stop its server, and
  // an orphaned demo server would keep the data folder's database open. The forking
  // thread is the client's main thread, which lives as long as the client.
  const pid_t pid = platform::ForkTiedToThisThread();
  if (pid == 0) {
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    const int null_in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null_in >= 0) ::dup2(null_in, STDIN_FILENO);
    // One line per request would otherwise fill the terminal the user reads the demo
    // password from; the file keeps them for anyone who wants to look.
    if (!options.log_file.empty()) {
      const int log =
          ::open(options.log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      if (log >= 0) ::dup2(log, STDERR_FILENO);
    }
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  const int spawn_error = pid < 0 ? errno : 0;
  ::close(pipe_fds[1]);
  if (pid < 0) {
    ::close(pipe_fds[0]);
    return "cannot start the demo server " + options.binary.string() + ": " +
           std::strerror(spawn_error);
  }

  const auto deadline = Clock::now() + options.start_timeout;
  std::string seen;
  const auto line = ReadLine(pipe_fds[0], seen, deadline);
  std::optional<std::string> api_url;
  if (line) api_url = ParseListeningLine(*line);
  if (!api_url) {
    ::close(pipe_fds[0]);
    int status = 0;
    // Output that ended before the deadline means the server is exiting: reap it.
    const bool exited = !line && Clock::now() < deadline && platform::WaitForChildExit(pid, options.stop_timeout, &status);
    if (!exited) platform::StopChild(pid, options.stop_timeout);
    if (line) return "the demo server did not start: unexpected first line \"" + *line + "\"";
    if (exited) {
      return "the demo server exited (" +
             (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                : "signal " + std::to_string(WTERMSIG(status))) +
             ") before announcing its address; see its messages " +
             (options.log_file.empty() ? std::string("above") : "in " + options.log_file.string());
    }
    return "the demo server announced no address within " +
           std::to_string(options.start_timeout.count()) + " ms; stopped it";
  }
  // A demo server names its demo user on the next line; a server that names none still runs.
  std::string demo_mobile;
  if (const auto note = ReadLine(pipe_fds[0], seen, deadline)) {
    demo_mobile = ParseDemoUserLine(*note).value_or("");
  }
  return std::unique_ptr<DemoServer>(new DemoServer(pid, pipe_fds[0], std::move(*api_url),
                                                    std::move(demo_mobile), options.stop_timeout));
}

DemoServer::DemoServer(pid_t pid,
                       int stdout_fd,
                       std::string api_url,
                       std::string demo_mobile,
                       std::chrono::milliseconds stop_timeout)
    : pid_(pid),
      api_url_(std::move(api_url)),
      demo_mobile_(std::move(demo_mobile)),
      stop_timeout_(stop_timeout) {
  drain_ = std::jthread([stdout_fd] {
    char buffer[4096];
    while (true) {
      const ssize_t n = ::read(stdout_fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // the server closed its output: it has ended
    }
    ::close(stdout_fd);
  });
}

DemoServer::~DemoServer() {
  if (g_server_pid == pid_) StopOnTermination(nullptr);
  platform::StopChild(pid_, stop_timeout_);
  // The drain ends when the server's output closes, which its exit guarantees.
}

std::string DemoServer::image_url() const {
  return api_url_.substr(0, api_url_.size() - 4) + "images/";
}

}  // namespace desktop
