#include "platform/net/curl_transfer.h"

#include <algorithm>

#include "platform/net/form_encoding.h"

namespace platform {

CurlTransfer::CurlTransfer(const CurlLibrary& curl,
                           RequestId id,
                           CURL* easy,
                           const HttpRequest& request,
                           const HttpClientSettings& settings)
    : curl_(curl), id_(id), easy_(easy), max_reply_bytes_(settings.max_reply_bytes) {
  curl_.easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_.easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
  curl_.easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_.easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
  curl_.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnData);
  curl_.easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  // The worker is one of several threads; curl must not use signals for its timeouts.
  curl_.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_.easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                    static_cast<long>(settings.connect_timeout.count()));
  curl_.easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.total_timeout.count()));
  // Refuses early when the announced length is too large; OnData catches the rest.
  curl_.easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                    static_cast<curl_off_t>(settings.max_reply_bytes));
  curl_.easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_.easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);

  if (request.method == HttpMethod::kPost) {
    post_body_ = EncodeForm(request.fields);
    curl_.easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                      static_cast<curl_off_t>(post_body_.size()));
    curl_.easy_setopt(easy_, CURLOPT_POSTFIELDS, post_body_.data());
    // curl adds "Expect: 100-continue" to bodies over 1 MiB and then waits up to a
    // second for the server's go-ahead; requests carry no headers beyond curl's basic
    // ones, so that one is switched off.
    headers_ = curl_.slist_append(nullptr, "Expect:");
    curl_.easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  } else {
    curl_.easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  }
}

CurlTransfer::~CurlTransfer() {
  curl_.slist_free_all(headers_);
}

size_t CurlTransfer::OnData(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  if (bytes > transfer->max_reply_bytes_ - transfer->reply_.size()) {
    transfer->over_cap_ = true;
    return 0;  // anything but `bytes` makes curl abort the transfer
  }
  std::string& reply = transfer->reply_;
  const std::size_t needed = reply.size() + bytes + kReplyPadding;
  if (reply.capacity() < needed) reply.reserve(std::max(needed, 2 * reply.capacity()));
  reply.append(data, bytes);
  return bytes;
}

HttpResult CurlTransfer::Finish(CURLcode code) {
  // A transport failure leaves the body out: it is incomplete and nothing may decode it.
  HttpResult result;
  curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.status);
  if (over_cap_ || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "reply larger than " + std::to_string(max_reply_bytes_) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = error_[0] != '\0' ? error_ : curl_.easy_strerror(code);
  } else if (result.status >= 400) {
    // The exchange completed: the caller still gets the server's status and body.
    result.error = "HTTP status " + std::to_string(result.status);
    result.body = std::move(reply_);
  } else {
    result.transfer_ok = true;
    result.body = std::move(reply_);
  }
  return result;
}

}  // namespace platform
