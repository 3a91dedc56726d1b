// Runs the real `matka-server` program for tests: `serve` in the background (its first
// stdout line is read to learn the port), or one `admin` command to completion.
#pragma once

#include <sys/types.h>

#include <cstdio>

#include <string>
#include <vector>

namespace server {

inline constexpr char kTestNow[] = "2026-12-22T10:00:00+05:30";

class SpawnedServer {
 public:
  // `args` follow the program name, e.g. {"serve", "--db", path, "--listen", "127.0.0.1:0"}.
  explicit SpawnedServer(const std::vector<std::string>& args);
  ~SpawnedServer() { Kill(); }

  int port() const { return port_; }
  // The lines the server printed before it started serving requests: the listening
  // line and, with --demo, the demo password line.
  const std::vector<std::string>& first_lines() const { return first_lines_; }

  void Kill();
  // Asks the server to stop (SIGTERM) and waits: the exit code, or -1 when a signal
  // ended it instead.
  int Terminate();

 private:
  pid_t pid_ = 0;
  FILE* out_ = nullptr;
  int port_ = 0;
  std::vector<std::string> first_lines_;
};

struct CommandResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs `matka-server` with `args` and waits for it to end.
CommandResult RunProgram(const std::vector<std::string>& args);

}  // namespace server
