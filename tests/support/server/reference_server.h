// The real reference server in a child process, for end-to-end tests: `matka-server serve`
// on 127.0.0.1 with port 0 and a database in a fresh folder. Its console output is
// collected (codes sent to users show up there), admin commands run against the same
// database, and the destructor stops the server.
//
//   auto server = ReferenceServer::Start({.demo = true, .demo_password = "demo-pass-1"});
//   std::string codes = server->Admin({"otps"}).output;
//
// Threads: one test thread; the console is read on a thread of its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace test_support {

class ReferenceServer {
 public:
  struct Options {
    bool demo = false;
    std::string demo_password = "demo-pass-1";
    std::string now;  // ISO 8601 start of the server's clock; empty for the real time
  };
  struct AdminResult {
    int exit_code = -1;
    std::string output;  // stdout and stderr together
  };

  // Null (with the reason in `error`) when the server did not announce itself in time.
  static std::unique_ptr<ReferenceServer> Start(Options options, std::string* error = nullptr);
  ~ReferenceServer();

  std::string ApiUrl() const { return base_ + "api/"; }
  const std::filesystem::path& db_path() const { return db_; }
  std::string ImageUrl() const { return base_ + "images/"; }

  // `matka-server admin --db <db> [--now <now>] <args...>`.
  AdminResult Admin(const std::vector<std::string>& args) const;

  // Everything the server printed so far, one entry per line.
  std::vector<std::string> ConsoleLines() const;

  // SIGKILL, for crash tests; the destructor then only reaps the process.
  void Kill();

 private:
  ReferenceServer() = default;
  void ReadConsole(int fd);

  platform::TempDir dir_;
  std::filesystem::path db_;
  std::string now_;
  std::string base_;  // "http://127.0.0.1:PORT/"
  pid_t pid_ = -1;
  int console_fd_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::string partial_;
  bool console_closed_ = false;
  std::condition_variable console_changed_;
};

}  // namespace test_support
