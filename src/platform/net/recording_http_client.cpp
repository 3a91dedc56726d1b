/*
 * Decorates another client: Start notes the request in a list owned elsewhere before forwarding
 * it, so the list shows requests in start order whatever their outcome.
 */
#include "platform/net/recording_http_client.h"

#include <utility>

namespace platform {

RecordingHttpClient::RecordingHttpClient(HttpClient& inner,
                                         std::string api_url,
                                         std::vector<SentRequest>& sent)
    : inner_(inner), api_url_(std::move(api_url)), sent_(sent) {}

RequestId RecordingHttpClient::Start(HttpRequest request, HttpCallback done) {
  // Filled before the forwarding call, because the move there gives the request's strings and
  // fields away.
  SentRequest copy;
  copy.method = request.method;
  copy.endpoint = !api_url_.empty() && request.url.starts_with(api_url_)
                      ? request.url.substr(api_url_.size())
                      : request.url;
  if (request.method == HttpMethod::kPost)
    copy.fields = request.fields;
  sent_.push_back(std::move(copy));
  return inner_.Start(std::move(request), std::move(done));
}

}  // namespace platform
