// Limits of CurlHttpClient and the libcurl it loads. The defaults suit a phone on a
// mobile network.
//
//   HttpClientSettings settings;
//   settings.total_timeout = std::chrono::seconds(5);
//
// Threads: a plain value; copied into the client at construction.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

struct HttpClientSettings {
  // DNS, TCP and TLS on a weak mobile link can take several seconds; 10 s allows that,
  // while an unreachable server still fails soon enough for the user to try again.
  std::chrono::milliseconds connect_timeout{10'000};
  // The whole exchange, connecting included. 30 s covers a slow reply on a poor link;
  // past that a user has given up on the spinner, and a request must not hang forever.
  std::chrono::milliseconds total_timeout{30'000};
  // A larger reply (text or picture) fails the transfer instead of growing in memory
  // without bound. 8 MiB is far above any JSON answer or slider picture.
  std::size_t max_reply_bytes = 8 * 1024 * 1024;
  // The shared library the worker loads: the soname of libcurl's stable ABI, found by the
  // dynamic loader's usual search.
  std::string curl_library = "libcurl.so.4";
};

}  // namespace platform
