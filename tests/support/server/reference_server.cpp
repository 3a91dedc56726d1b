#include "tests/support/server/reference_server.h"

#include "platform/runtime/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>

namespace test_support {
namespace {

constexpr char kServerBinary[] = MATKA_SERVER_BINARY;
constexpr char kListeningPrefix[] = "listening on ";
// Seeding the demo world hashes passwords with argon2id; allow for a slow machine.
constexpr auto kStartBound = std::chrono::seconds(60);

// Runs `args` with stdout and stderr on a pipe; returns the child and the read end. The
// server is stopped when the thread that started it ends, so a test program killed by its
// time limit leaves no server behind to hold the machine for the tests after it.
pid_t Spawn(const std::vector<std::string>& args, int* read_fd) {
  // Built before the fork: the child of a program with other threads may not allocate.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  const pid_t pid = platform::ForkTiedToThisThread();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return -1;
  }
  *read_fd = fds[0];
  return pid;
}

}  // namespace

std::unique_ptr<ReferenceServer> ReferenceServer::Start(Options options, std::string* error) {
  std::unique_ptr<ReferenceServer> server(new ReferenceServer());
  server->db_ = server->dir_.FilePath("server.db");
  server->now_ = options.now;
  std::vector<std::string> args = {kServerBinary, "serve", "--db", server->db_.string(),
                                   "--listen", "127.0.0.1:0",
                                   "--images", server->dir_.FilePath("images").string()};
  if (options.demo) {
    args.insert(args.end(), {"--demo", "--demo-password", options.demo_password});
  }
  if (!options.now.empty()) args.insert(args.end(), {"--now", options.now});
  server->pid_ = Spawn(args, &server->console_fd_);
  if (server->pid_ < 0) {
    if (error) *error = std::string("could not start ") + kServerBinary;
    return nullptr;
  }
  const int fd = server->console_fd_;
  server->reader_ = std::thread([raw = server.get(), fd] { raw->ReadConsole(fd); });

  {
    // The reader thread signals every line and the end of the console (the server exited).
    std::unique_lock lock(server->mutex_);
    const bool announced = server->console_changed_.wait_for(lock, kStartBound, [&] {
      for (const std::string& line : server->lines_) {
        if (line.starts_with(kListeningPrefix)) {
          const std::string url = line.substr(sizeof(kListeningPrefix) - 1);
          server->base_ = url.substr(0, url.size() - std::strlen("api/"));
          return true;
        }
      }
      return server->console_closed_;
    });
    if (announced && !server->base_.empty()) return server;
  }
  if (error) {
    *error = "matka-server did not announce itself:";
    for (const std::string& line : server->ConsoleLines()) *error += "\n  " + line;
  }
  return nullptr;
}

ReferenceServer::~ReferenceServer() {
  if (pid_ > 0) {
    // A server that ignores SIGTERM for 10 s is killed: a test must not hang on it.
    platform::StopChild(pid_, std::chrono::seconds(10));
    pid_ = -1;
  }
  if (reader_.joinable()) reader_.join();  // the pipe closes when the server is gone
  if (console_fd_ >= 0) close(console_fd_);
}

void ReferenceServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void ReferenceServer::ReadConsole(int fd) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    std::lock_guard lock(mutex_);
    if (n <= 0) {
      console_closed_ = true;
      console_changed_.notify_all();
      return;
    }
    partial_.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = partial_.find('\n')) != std::string::npos;) {
      lines_.push_back(partial_.substr(0, end));
      partial_.erase(0, end + 1);
    }
    console_changed_.notify_all();
  }
}

std::vector<std::string> ReferenceServer::ConsoleLines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

ReferenceServer::AdminResult ReferenceServer::Admin(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {kServerBinary, "admin", "--db", db_.string()};
  if (!now_.empty()) argv.insert(argv.end(), {"--now", now_});
  argv.insert(argv.end(), args.begin(), args.end());
  AdminResult result;
  int fd = -1;
  const pid_t pid = Spawn(argv, &fd);
  if (pid < 0) return result;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    result.output.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace test_support
