// One HTTP exchange on a libcurl easy handle: sets the handle up for a request (form
// body, limits, TLS verification), collects the reply under the size cap and turns
// curl's outcome into an HttpResult. The handle stays the caller's, so it can be reused
// for the next transfer and keep its connection.
//
//   CurlTransfer transfer(curl, id, easy, request, settings);
//   HttpResult result = transfer.Finish(message->data.result);
//
// Threads: the network worker thread only.
#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/curl_library.h"
#include "platform/net/http_client.h"
#include "platform/net/http_client_settings.h"

namespace platform {

class CurlTransfer {
 public:
  // `easy` must be fresh or reset; its CURLOPT_PRIVATE is set to this transfer. `curl`
  // must outlive the transfer.
  CurlTransfer(const CurlLibrary& curl,
               RequestId id,
               CURL* easy,
               const HttpRequest& request,
               const HttpClientSettings& settings);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  RequestId id() const { return id_; }
  CURL* easy() const { return easy_; }

  // The outcome once curl reports the transfer done with `code`.
  HttpResult Finish(CURLcode code);

 private:
  static size_t OnData(char* data, size_t size, size_t count, void* self);

  const CurlLibrary& curl_;
  const RequestId id_;
  CURL* const easy_;
  const std::size_t max_reply_bytes_;
  std::string post_body_;  // curl reads it in place until the transfer ends
  curl_slist* headers_ = nullptr;
  std::string reply_;
  bool over_cap_ = false;
  char error_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
