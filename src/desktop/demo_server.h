// Runs the reference server as a child process for --demo: starts
// `matka-server serve --demo --db <data>/demo.db --listen 127.0.0.1:0` (with the demo
// user's password when one is given), reads the address from its first stdout line and
// the demo user it announces from the next, within a bound, and stops it when destroyed
// (SIGTERM, then SIGKILL if it has not ended within a bound).
//
//   auto started = DemoServer::Start({.binary = path, .database = db});
//   if (auto* server = std::get_if<std::unique_ptr<DemoServer>>(&started)) Use((*server)->api_url());
//
// Threads: create and destroy on one thread; the accessors are read-only.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace desktop {

struct DemoServerOptions {
  std::filesystem::path binary;
  std::filesystem::path database;
  // The file holding the demo user's password, passed as --demo-password-file so the
  // password never shows in the process list; empty: the server's choice.
  std::filesystem::path demo_password_file;
  // Where the server's messages (its access log among them) go; empty: this process's
  // standard error.
  std::filesystem::path log_file;
  // Extra arguments after the fixed ones (tests pass --now).
  std::vector<std::string> extra_args;
  std::chrono::milliseconds start_timeout{15000};
  std::chrono::milliseconds stop_timeout{3000};
};

class DemoServer {
 public:
  // The running server, or a one-line reason why it is not running (and no child is left).
  static std::variant<std::unique_ptr<DemoServer>, std::string> Start(DemoServerOptions options);

  // Where matka-server sits beside `client_binary`: the same folder when installed,
  // server/app/ of the build tree when run from a build.
  static std::filesystem::path FindBeside(const std::filesystem::path& client_binary);

  DemoServer(const DemoServer&) = delete;
  DemoServer& operator=(const DemoServer&) = delete;
  ~DemoServer();

  // "http://127.0.0.1:PORT/api/", as the server announced it.
  const std::string& api_url() const { return api_url_; }
  // The pictures the server serves: "http://127.0.0.1:PORT/images/".
  std::string image_url() const;
  // The demo user's mobile number as the server announced it; empty when it named none.
  const std::string& demo_mobile() const { return demo_mobile_; }
  pid_t pid() const { return pid_; }

  // Makes SIGINT, SIGTERM and SIGHUP stop the server before they end this process, so an
  // interrupted app leaves no server behind. One server at a time; null lifts it.
  static void StopOnTermination(const DemoServer* server);

 private:
  DemoServer(pid_t pid,
             int stdout_fd,
             std::string api_url,
             std::string demo_mobile,
             std::chrono::milliseconds stop_timeout);

  pid_t pid_;
  std::string api_url_;
  std::string demo_mobile_;
  std::chrono::milliseconds stop_timeout_;
  // Reads the server's later stdout so a full pipe never blocks it.
  std::jthread drain_;
};

// The address in a line "listening on http://HOST:PORT/api/", or nothing.
std::optional<std::string> ParseListeningLine(const std::string& line);
// The mobile number in a line "demo user MOBILE password PASSWORD", or nothing.
std::optional<std::string> ParseDemoUserLine(const std::string& line);

}  // namespace desktop
