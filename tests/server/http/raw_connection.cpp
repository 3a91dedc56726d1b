/*
 * Cuts whole replies out of a raw byte stream. ReadReply and ClosedWithin turn their bound into
 * one deadline and call ReadMore until they have their result, time runs out or the connection
 * ends. Bytes gather in pending_, which outlives a call, so the start of a second reply that
 * arrives with the first is kept for the next ReadReply. ClosedWithin empties that buffer, so read
 * wanted replies before calling it.
 */
#include "tests/server/http/raw_connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/loopback_socket.h"

namespace server::testing {
namespace {

using Clock = std::chrono::steady_clock;

int MillisLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Clamped at zero because poll takes a negative timeout as a wait without end.
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

size_t ContentLength(std::string_view head) {
  for (std::string_view name : {"Content-Length: ", "content-length: "}) {
    size_t at = head.find(name);
    if (at != std::string_view::npos) {
      return static_cast<size_t>(std::atoll(std::string(head.substr(at + name.size())).c_str()));
    }
  }
  // Without the header the reply ends at its blank line, as "100 Continue" does.
  return 0;
}

}  // namespace

RawConnection::RawConnection(int port, const char* source)
    : fd_(test_support::ConnectLoopback(port, source)) {}

RawConnection::~RawConnection() {
  Close();
}

void RawConnection::Close() {
  if (fd_ >= 0)
    close(fd_);
  fd_ = -1;
}

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
    // test process.
    ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0)
      return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

bool RawConnection::ReadMore(Clock::time_point deadline, bool* ended) {
  pollfd wanted{fd_, POLLIN, 0};
  if (poll(&wanted, 1, MillisLeft(deadline)) <= 0)
    return false;
  char buffer[16 * 1024];
  ssize_t read = recv(fd_, buffer, sizeof buffer, 0);
  // Zero is an orderly close and a negative value an error; both set *ended, which a timeout
  // leaves alone.
  if (read <= 0) {
    *ended = true;
    return false;
  }
  pending_.append(buffer, static_cast<size_t>(read));
  return true;
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds bound) {
  Clock::time_point deadline = Clock::now() + bound;
  bool ended = false;
  while (!ended && Clock::now() < deadline) {
    ReadMore(deadline, &ended);
    pending_.clear();
  }
  return ended;
}

std::string RawConnection::ReadReply(std::chrono::milliseconds bound) {
  Clock::time_point deadline = Clock::now() + bound;
  bool ended = false;
  for (;;) {
    size_t head_end = pending_.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      // The 4 is the blank-line marker: a head of 80 bytes and a Content-Length of 28 make 112.
      size_t total = head_end + 4 + ContentLength(std::string_view(pending_).substr(0, head_end));
      if (pending_.size() >= total) {
        std::string reply = pending_.substr(0, total);
        pending_.erase(0, total);
        return reply;
      }
    }
    if (!ReadMore(deadline, &ended))
      return {};
  }
}

std::string BodyOf(const std::string& reply) {
  size_t head_end = reply.find("\r\n\r\n");
  return head_end == std::string::npos ? std::string() : reply.substr(head_end + 4);
}

}  // namespace server::testing
