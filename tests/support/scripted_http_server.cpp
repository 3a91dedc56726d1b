/*
 * Runs a small HTTP server on loopback that answers with replies queued by the test. One thread
 * accepts connections and gives each its own thread, which reads a request, records it, takes the
 * next reply and sends it in the chosen shape, possibly after a hold. The queue, the recorded
 * requests, the open descriptors and the counters are shared under one mutex, and one condition
 * variable signals new requests, releases and shutdown. The destructor has to wake and join these
 * threads before it closes the listening socket and the pipe.
 */
#include "tests/support/scripted_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

// Names of different length compare unequal, since both ranges carry their end. The casts matter
// because tolower is undefined for negative char values.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL turns a
// closed peer into an error return instead of a SIGPIPE that would end the test process.
bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR)
      continue;
    if (sent <= 0)
      return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Reads more bytes into `buffer`; false at end of stream or on error.
bool ReadMore(int fd, std::string& buffer) {
  char chunk[16 * 1024];
  for (;;) {
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return false;
    buffer.append(chunk, static_cast<std::size_t>(got));
    return true;
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// Reads one request (Content-Length bodies only, which is what the client sends);
// bytes after it stay in `buffer` for the next one.
std::optional<RecordedRequest> ReadRequest(int fd, std::string& buffer) {
  std::size_t head_end;
  // The buffer is searched before reading, as the previous read may already have brought in this
  // whole head.
  while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos) {
    if (!ReadMore(fd, buffer))
      return std::nullopt;
  }
  RecordedRequest request;
  std::string_view head(buffer.data(), head_end);
  const std::size_t line_end = head.find("\r\n");
  const std::string_view request_line = head.substr(0, line_end);
  const std::size_t space1 = request_line.find(' ');
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 6 - 3 - 1 = 2 characters
  // from 4. With no space at all, space1 + 1 wraps to 0, which is harmless because both results
  // are checked next.
  const std::size_t space2 = request_line.find(' ', space1 + 1);
  if (space1 == std::string_view::npos || space2 == std::string_view::npos)
    return std::nullopt;
  request.method = std::string(request_line.substr(0, space1));
  request.target = std::string(request_line.substr(space1 + 1, space2 - space1 - 1));

  std::size_t content_length = 0;
  std::string_view rest = line_end == std::string_view::npos ? "" : head.substr(line_end + 2);
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 2);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
      continue;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    if (SameNameIgnoringCase(name, "Content-Length"))
      content_length = std::stoul(value);
    request.headers.emplace_back(std::move(name), std::move(value));
  }

  // Drops the head and its four-byte blank line. The views into the buffer are invalid from here
  // on, so the method, target and headers were copied out above.
  buffer.erase(0, head_end + 4);
  while (buffer.size() < content_length) {
    if (!ReadMore(fd, buffer))
      return std::nullopt;
  }
  request.body = buffer.substr(0, content_length);
  buffer.erase(0, content_length);
  return request;
}

std::string_view ReasonPhrase(long status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Scripted";
  }
}

// How the client learns where the body ends: from a Content-Length, or from the connection
// closing.
enum class Length { kAnnounced, kUntilClose };

std::string StatusAndHeaders(const ScriptedReply& reply, Length length) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                     std::string(ReasonPhrase(reply.status)) + "\r\n";
  // 204 and 304 have no body, so they get neither a type nor a length.
  if (reply.status != 204 && reply.status != 304) {
    head += "Content-Type: application/json\r\n";
    if (length == Length::kAnnounced) {
      head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    } else {
      head += "Connection: close\r\n";
    }
  }
  return head + "\r\n";
}

// Sends `reply`; returns whether the connection stays open for another request.
bool SendReply(int fd, const ScriptedReply& reply, const RecordedRequest& request) {
  switch (reply.shape) {
    case ScriptedReply::Shape::kComplete: {
      const bool no_body = reply.status == 204 || reply.status == 304;
      const std::string head = StatusAndHeaders(reply, Length::kAnnounced);
      if (!SendAll(fd, head + (no_body ? "" : reply.body)))
        return false;
      // The connection is kept for another request unless the client asked to close it.
      const auto connection = request.Header("Connection");
      return !(connection && SameNameIgnoringCase(*connection, "close"));
    }
    case ScriptedReply::Shape::kDropMidBody:
      // The head announces the full length but half the body follows: of 10 bytes, 5 arrive before
      // the close.
      SendAll(fd, StatusAndHeaders(reply, Length::kAnnounced) +
                      reply.body.substr(0, reply.body.size() / 2));
      return false;
    case ScriptedReply::Shape::kUntilClose:
      SendAll(fd, StatusAndHeaders(reply, Length::kUntilClose) + reply.body);
      return false;
    case ScriptedReply::Shape::kCloseWithoutReply:
      return false;
    case ScriptedReply::Shape::kMalformed:
      SendAll(fd, "this is not an HTTP reply\r\n\r\n");
      return false;
  }
  return false;
}

}  // namespace

ScriptedReply ScriptedReply::Of(long status, std::string body, Shape shape) {
  ScriptedReply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.shape = shape;
  return reply;
}

ScriptedReply ScriptedReply::OfSize(std::size_t bytes) {
  return Of(200, std::string(bytes, 'x'));
}

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [header, value] : headers) {
    if (SameNameIgnoringCase(header, name))
      return value;
  }
  return std::nullopt;
}

ScriptedHttpServer::ScriptedHttpServer() {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The system picks a free port, and getsockname below reads it back into the same struct.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listen_fd_ < 0 ||
      ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, 64) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wake_fds_, O_CLOEXEC) != 0) {
    // The reason is read before close, which may overwrite errno.
    const std::string reason = std::strerror(errno);
    if (listen_fd_ >= 0)
      ::close(listen_fd_);
    throw std::runtime_error("scripted server cannot listen: " + reason);
  }
  port_ = ntohs(address.sin_port);
  // Started last, because the loop uses the listening socket and the pipe at once.
  accept_thread_ = std::thread([this] { AcceptLoop(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a thread about to wait for a release can't miss it.
    stopping_ = true;
    // Wakes connection threads blocked in recv on an idle kept-alive connection.
    for (int fd : open_fds_)
      ::shutdown(fd, SHUT_RDWR);
  }
  changed_.notify_all();
  // This byte ends the accept loop's poll, which has no timeout.
  const char byte = 0;
  [[maybe_unused]] const ssize_t woke = ::write(wake_fds_[1], &byte, 1);
  accept_thread_.join();
  // No new connection threads start once the accept loop has ended.
  for (std::thread& thread : connection_threads_)
    thread.join();
  ::close(listen_fd_);
  ::close(wake_fds_[0]);
  ::close(wake_fds_[1]);
}

std::string ScriptedHttpServer::Url(std::string_view target) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

void ScriptedHttpServer::AddReply(ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  replies_.push_back(std::move(reply));
}

void ScriptedHttpServer::Release() {
  {
    std::lock_guard lock(mutex_);
    // Releases are counted, so one given before its reply is held still lets that reply through.
    ++releases_;
  }
  changed_.notify_all();
}

bool ScriptedHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The count covers all requests since the server started, not those since the last call. Returns
  // false if the timeout passes first.
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::vector<RecordedRequest> ScriptedHttpServer::Requests() const {
  // Returns a copy, as connection threads may append while the test reads.
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t ScriptedHttpServer::AcceptedConnections() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

void ScriptedHttpServer::AcceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_fds_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      return;
    }
    // Checked before accepting, so shutdown wins over a connection that is waiting.
    if (fds[1].revents != 0)
      return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    std::lock_guard lock(mutex_);
    // Tested under the lock the destructor takes to shut down open_fds_. A new connection is thus
    // either in that set in time to be shut down, or closed here.
    if (stopping_) {
      ::close(fd);
      return;
    }
    open_fds_.insert(fd);
    const std::size_t connection = accepted_++;
    connection_threads_.emplace_back([this, fd, connection] { Serve(fd, connection); });
  }
}

void ScriptedHttpServer::Serve(int fd, std::size_t connection) {
  std::string buffer;
  for (;;) {
    std::optional<RecordedRequest> request = ReadRequest(fd, buffer);
    // Ends on a closed connection, a broken read or a request line without two spaces.
    if (!request)
      break;
    request->connection = connection;
    {
      std::lock_guard lock(mutex_);
      // Recorded before the reply is taken, so a test can wait for the request while its reply is
      // still held.
      requests_.push_back(*request);
    }
    changed_.notify_all();
    const ScriptedReply reply = NextReply();
    if (reply.held && !WaitForRelease())
      break;
    if (!SendReply(fd, reply, *request))
      break;
  }
  std::lock_guard lock(mutex_);
  // Erased and closed under one lock; otherwise the destructor could shut down a descriptor number
  // already reused elsewhere.
  open_fds_.erase(fd);
  ::close(fd);
}

ScriptedReply ScriptedHttpServer::NextReply() {
  std::lock_guard lock(mutex_);
  // With the queue empty, the default reply answers any number of requests.
  if (replies_.empty())
    return default_reply_;
  ScriptedReply reply = std::move(replies_.front());
  replies_.pop_front();
  return reply;
}

bool ScriptedHttpServer::WaitForRelease() {
  std::unique_lock lock(mutex_);
  // Tickets free held replies in the order they began waiting: ticket 0 needs one release, ticket
  // 1 needs two.
  const std::size_t ticket = holds_++;
  changed_.wait(lock, [&] { return stopping_ || releases_ > ticket; });
  // Shutdown also ends the wait, and the reply is then dropped unsent.
  return !stopping_;
}

}  // namespace platform
