// A bare TCP connection to the test server, for clients that misbehave on purpose:
// silent, trickling, oversized or from another loopback address. Every wait has a
// bound and ends as soon as what it waits for has happened.
//
//   RawConnection slow(server.port());
//   slow.Send("POST /api/echo.php HTTP/1.1\r\n");
//   EXPECT_TRUE(slow.ClosedWithin(std::chrono::seconds(5)));
//
// Threads: one test thread.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace server::testing {

class RawConnection {
 public:
  // Connects to 127.0.0.1:`port` from `source`, any address of 127.0.0.0/8.
  explicit RawConnection(int port, const char* source = "127.0.0.1");
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection();

  bool connected() const { return fd_ >= 0; }
  // False once the server has closed the connection.
  bool Send(std::string_view bytes);
  // Whether the server closed the connection within `bound`; what it sends meanwhile
  // is dropped.
  bool ClosedWithin(std::chrono::milliseconds bound);
  // One whole reply (status line, headers and a Content-Length body) that arrives
  // within `bound`; empty when none does.
  std::string ReadReply(std::chrono::milliseconds bound);
  void Close();

 private:
  // Waits up to `bound` for bytes; false on a timeout, the end or an error.
  bool ReadMore(std::chrono::steady_clock::time_point deadline, bool* ended);

  int fd_ = -1;
  std::string pending_;
};

// The body of a reply read by ReadReply().
std::string BodyOf(const std::string& reply);

}  // namespace server::testing
