// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests: each request gets the
// next scripted reply, which may be complete, held until the test releases it, cut off
// mid-body, closed without a word or not HTTP at all. Every request is recorded with
// its method, target, headers, body and the connection it came on. Connections are
// kept alive between requests, so a test can count how many the client opened.
//
//   ScriptedHttpServer server;
//   server.AddReply(ScriptedReply::Of(500, "oops"));
//   client.Start({HttpMethod::kGet, server.Url("/api/x.php"), {}}, OnDone);
//
// Threads: any thread may call the members; the server runs its own threads and stops
// them in its destructor (held replies are dropped, open connections closed).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

struct ScriptedReply {
  enum class Shape {
    kComplete,           // status line, headers and the whole body
    kDropMidBody,        // announces the whole body, sends half of it, then closes
    kUntilClose,         // no Content-Length: the body ends where the server closes
    kCloseWithoutReply,  // closes as soon as the request is read
    kMalformed,          // a line that is not HTTP, then closes
  };

  long status = 200;
  std::string body;
  Shape shape = Shape::kComplete;
  // The reply waits until the test calls Release(): a server as slow as the test wants.
  bool held = false;

  static ScriptedReply Of(long status, std::string body = {}, Shape shape = Shape::kComplete);
  // A 200 reply whose body is `bytes` bytes long.
  static ScriptedReply OfSize(std::size_t bytes);
  // Marks the reply held: `server.AddReply(ScriptedReply::Of(200, "late").Hold())`.
  ScriptedReply& Hold() {
    held = true;
    return *this;
  }
};

struct RecordedRequest {
  std::string method;
  std::string target;  // path and query as sent, e.g. "/api/loginpass.php"
  std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
  std::string body;
  std::size_t connection = 0;  // 0 for the first accepted connection, then 1, 2 ...

  // The value of the first header called `name` (any case), if there is one.
  std::optional<std::string> Header(std::string_view name) const;
};

class ScriptedHttpServer {
 public:
  ScriptedHttpServer();
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `target`.
  std::string Url(std::string_view target = "/") const;

  // Replies go out in the order added, one per request; once they are used up, the
  // default reply answers (200 with an empty body).
  void AddReply(ScriptedReply reply);
  // Lets the oldest held reply go: one that waits now, or else the next one to wait.
  void Release();

  // Waits up to `timeout` until at least `count` requests have arrived.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout);
  std::vector<RecordedRequest> Requests() const;
  std::size_t AcceptedConnections() const;

 private:
  void AcceptLoop();
  void Serve(int fd, std::size_t connection);
  ScriptedReply NextReply();
  // False when the server stops before the reply is released.
  bool WaitForRelease();

  int listen_fd_ = -1;
  int wake_fds_[2] = {-1, -1};  // a byte on [1] stops the accept loop
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  std::deque<ScriptedReply> replies_;
  ScriptedReply default_reply_;
  std::size_t holds_ = 0;     // held replies that started waiting
  std::size_t releases_ = 0;  // Release() calls
  std::vector<RecordedRequest> requests_;
  std::size_t accepted_ = 0;
  std::set<int> open_fds_;
  std::vector<std::thread> connection_threads_;

  std::thread accept_thread_;  // last: starts once everything above exists
};

}  // namespace platform
