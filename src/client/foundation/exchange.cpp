#include "client/foundation/exchange.h"

#include <utility>

#include "client/foundation/json_helper.h"
#include "client/foundation/store_keys.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace client {

Verdict Judge(SuccessTest test, const platform::HttpResult& result) {
  if (!result.transfer_ok) return Verdict::kTransferFailed;
  if (test == SuccessTest::kC || result.status == 200) return Verdict::kHandle;
  return Verdict::kOtherStatus;
}

namespace {

// Only the token of a reply; every other key is ignored.
struct TokenOfReply {
  std::string vertoken;
};
MATKA_JSON_FIELDS(TokenOfReply, vertoken)

}  // namespace

void LogReply(std::string_view prefix, std::string_view body) {
  // Decoded quietly: a body that is not a sign-in reply simply carries no token.
  auto replies = platform::json::Decode<ItemsWrapper<TokenOfReply>>(JsonHelper::WrapArray(body));
  if (replies) {
    for (const TokenOfReply& reply : replies->Items) {
      platform::Log::Instance().RegisterSecret(reply.vertoken);
    }
  }
  std::string line(prefix);
  line.append(body);
  platform::LogInfo(line);
}

ServerApi::ServerApi(std::string app_url, platform::Prefs& prefs)
    : app_url_(std::move(app_url)), prefs_(prefs) {}

platform::HttpRequest ServerApi::Build(std::string_view name, std::vector<std::string> values,
                                       std::optional<std::string> token) const {
  const Endpoint* row = EndpointNamed(name);
  platform::HttpRequest request;
  request.url = app_url_ + std::string(name);
  if (row == nullptr) {
    // A programming error: every caller names a row of the table. The request still goes
    // out so the server's refusal shows up in the log instead of a silent nothing.
    platform::LogError("Request to an endpoint outside the table: " + std::string(name));
    return request;
  }
  request.method = row->method;
  const size_t expected = row->fields.size() - (row->token_field.empty() ? 0 : 1);
  if (values.size() != expected) {
    platform::LogError("Request to " + std::string(name) + " built with " +
                       std::to_string(values.size()) + " values for " +
                       std::to_string(expected) + " fields");
  }
  auto next_value = values.begin();
  for (std::string_view field : row->fields) {
    std::string value;
    if (field == row->token_field) {
      value = token ? *token : prefs_.GetString(keys::kToken);
      platform::Log::Instance().RegisterSecret(value);
    } else if (next_value != values.end()) {
      value = std::move(*next_value++);
    }
    request.fields.push_back({std::string(field), std::move(value)});
  }
  return request;
}

}  // namespace client
