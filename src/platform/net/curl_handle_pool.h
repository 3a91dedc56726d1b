// The network worker's easy handles: the transfers on the multi handle, by request id,
// and idle handles kept for the next transfers. Connections live in the multi handle's
// cache, so any handle reuses them; a kept handle also keeps its DNS and TLS caches.
//
//   CurlHandlePool handles(curl, multi);
//   handles.Start(id, request, settings);  // later, for a CURLMSG_DONE: handles.Finish(...)
//
// Threads: the network worker thread only.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/net/curl_library.h"
#include "platform/net/curl_transfer.h"
#include "platform/net/http_client.h"
#include "platform/net/http_client_settings.h"

namespace platform {

class CurlHandlePool {
 public:
  // `curl` must outlive the pool.
  CurlHandlePool(const CurlLibrary& curl, CURLM* multi) : curl_(curl), multi_(multi) {}
  // Removes every running transfer from the multi handle and frees all handles.
  ~CurlHandlePool();
  CurlHandlePool(const CurlHandlePool&) = delete;
  CurlHandlePool& operator=(const CurlHandlePool&) = delete;

  // Adds a transfer to the multi handle; false when curl could not take it.
  bool Start(RequestId id, const HttpRequest& request, const HttpClientSettings& settings);
  // Aborts a running transfer; an id that is not running is ignored.
  void Cancel(RequestId id);
  // Takes the finished transfer of `easy` off the multi handle: its id and outcome.
  std::pair<RequestId, HttpResult> Finish(CURL* easy, CURLcode code);

 private:
  CURL* TakeIdle();
  void Recycle(std::unique_ptr<CurlTransfer> transfer);

  const CurlLibrary& curl_;
  CURLM* const multi_;
  std::unordered_map<RequestId, std::unique_ptr<CurlTransfer>> running_;
  std::vector<CURL*> idle_;
};

}  // namespace platform
