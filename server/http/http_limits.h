// The time a connection may take: the idle timeout runs while a kept-alive connection
// waits for the first byte of its next request; from that byte on, the whole request
// (headers and body) must arrive within the request deadline, and the answer must be
// taken within it too.
//
//   HttpLimits limits{.request_deadline = std::chrono::seconds(10)};
//
// Threads: plain value; any thread.
#pragma once

#include <chrono>

namespace server {

struct HttpLimits {
  std::chrono::milliseconds request_deadline{10'000};
  std::chrono::milliseconds idle_timeout{30'000};
};

}  // namespace server
