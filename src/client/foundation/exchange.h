// The shared steps of one exchange with the server: build the request from the endpoint
// table (address, form fields in order, the sign-in token read at this moment) and judge
// the outcome with the endpoint's success test. Sending and waiting is the caller's task:
//
//   HttpRequest request = api.Build(endpoint::kLiveWallet, {});
//   HttpResult result = co_await platform::Send(std::move(request));
//   if (Judge(SuccessTest::kA, result) != Verdict::kHandle) co_return;
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/endpoints.h"
#include "platform/net/http_client.h"

namespace platform {
class Prefs;
}

namespace client {

// What a success test makes of a finished transfer.
enum class Verdict {
  kHandle,          // the reply is to be decoded and acted on
  kTransferFailed,  // no usable exchange: connection, protocol (status >= 400) or data error
  kOtherStatus,     // the exchange completed with a status other than 200 (tests A and B)
};

Verdict Judge(SuccessTest test, const platform::HttpResult& result);

// Logs a reply body after `prefix` ("Response: "). A sign-in token that the body carries
// (the `vertoken` of a sign-in reply) is registered with the log's redaction first, so the
// line shows it as ***.
void LogReply(std::string_view prefix, std::string_view body);

class ServerApi {
 public:
  ServerApi(std::string app_url, platform::Prefs& prefs);

  // The request for `name`: `values` are the endpoint's fields in table order without the
  // token field, which is filled from the stored "Token" (or from `token` when given, for a
  // screen that read the token once when it started). The token is registered with the
  // log's redaction, so no line about this request can show it.
  platform::HttpRequest Build(std::string_view name, std::vector<std::string> values,
                              std::optional<std::string> token = std::nullopt) const;


 private:
  std::string app_url_;
  platform::Prefs& prefs_;
};

}  // namespace client
