/*
 * Opens the client socket by hand, so that a test can choose the loopback address it connects
 * from.
 */
#include "tests/support/loopback_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace test_support {
namespace {

sockaddr_in Loopback(const char* address, int port) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, address, &where.sin_addr);
  return where;
}

}  // namespace

int ConnectLoopback(int port, const char* source) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0)
    return -1;
  int yes = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // Binding before connecting fixes the source address; port 0 leaves the source port to the
  // system.
  sockaddr_in from = Loopback(source, 0);
  sockaddr_in to = Loopback("127.0.0.1", port);
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    // The descriptor is closed here because the caller gets only -1 and couldn't close it.
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace test_support
