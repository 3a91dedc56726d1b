// An HttpClient that passes every request on to another and keeps a copy of what was
// sent (method, endpoint name, form fields in order): the driver's "requests" command and
// tests that check what went over the wire read it.
//
//   RecordingHttpClient http(curl, settings.urls.api_url, sent);
//   loop = std::make_unique<FrameLoop>(http);
//
// Threads: UI thread only, like the client it wraps.
#pragma once

#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace platform {

struct SentRequest {
  HttpMethod method = HttpMethod::kPost;
  // The name after the API base ("loginpass.php"), or the whole URL for other addresses.
  std::string endpoint;
  std::vector<FormField> fields;
};

class RecordingHttpClient : public HttpClient {
 public:
  // `sent` outlives this client (the driver keeps it across restarts).
  RecordingHttpClient(HttpClient& inner, std::string api_url, std::vector<SentRequest>& sent);

  RequestId Start(HttpRequest request, HttpCallback done) override;
  void Cancel(RequestId id) override { inner_.Cancel(id); }
  void DeliverCompletions() override { inner_.DeliverCompletions(); }
  bool HasPending() const override { return inner_.HasPending(); }

 private:
  HttpClient& inner_;
  std::string api_url_;
  std::vector<SentRequest>& sent_;
};

}  // namespace platform
