// An HttpClient that passes every request on to another and keeps a copy of what was
// sent (method, endpoint name, form fields in order) for the driver's "requests" command.
//
//   RecordingHttpClient http(curl, settings.urls.api_url, sent);
//   loop = std::make_unique<FrameLoop>(http);
//
// Threads: UI thread only, like the client it wraps.
#pragma once

#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace desktop {

struct SentRequest {
  platform::HttpMethod method = platform::HttpMethod::kPost;
  // The name after the API base ("loginpass.php"), or the whole URL for other addresses.
  std::string endpoint;
  std::vector<platform::FormField> fields;
};

class RecordingHttpClient : public platform::HttpClient {
 public:
  // `sent` outlives this client (the driver keeps it across restarts).
  RecordingHttpClient(platform::HttpClient& inner, std::string api_url,
                      std::vector<SentRequest>& sent);

  platform::RequestId Start(platform::HttpRequest request, platform::HttpCallback done) override;
  void Cancel(platform::RequestId id) override { inner_.Cancel(id); }
  void DeliverCompletions() override { inner_.DeliverCompletions(); }
  bool HasPending() const override { return inner_.HasPending(); }

 private:
  platform::HttpClient& inner_;
  std::string api_url_;
  std::vector<SentRequest>& sent_;
};

}  // namespace desktop
