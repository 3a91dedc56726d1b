/*
 * Turns an endpoint's row into a request, and a finished transfer into an outcome with its log
 * lines. Build fills the form fields and registers the secret ones with the log; SecretValues then
 * copies those same values out of the request, so they are still at hand when the reply arrives.
 * Conclude judges the reply and passes each body it logs through MaskedBody, which masks by reply
 * key first and by request value second.
 */
#include "client/foundation/exchange.h"

#include <array>
#include <utility>

#include "client/foundation/store_keys.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace client {

namespace {

constexpr std::string_view kMask = "***";

// Reply keys whose values are secrets: the sign-in token and the one-time reference.
constexpr std::array<std::string_view, 2> kSecretReplyKeys = {"vertoken", "TokenOpt"};

// Where the value after `"key"` at `at` (the opening quote of the key) sits in `body`:
// the characters between the quotes of a string, or the bare token of a number or literal.
// Nothing when no ':' follows the key.
std::optional<std::pair<std::size_t, std::size_t>> ValueAfterKey(std::string_view body,
                                                                 std::size_t key_end) {
  auto skip_space = [&](std::size_t i) {
    while (i < body.size() &&
           (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r'))
      ++i;
    return i;
  };
  // key_end is the index just past the key's closing quote. For "vertoken":"ab" it is 10, the
  // colon is there, and the result is the pair 12, 14: start and end of ab.
  std::size_t i = skip_space(key_end);
  if (i >= body.size() || body[i] != ':')
    return std::nullopt;
  i = skip_space(i + 1);
  if (i >= body.size())
    return std::nullopt;
  // A backslash steps over the character after it, so an escaped quote does not end the value.
  // That double step can pass the end of a cut-off body, hence the min.
  if (body[i] == '"') {
    std::size_t end = i + 1;
    while (end < body.size() && body[end] != '"')
      end += body[end] == '\\' ? 2 : 1;
    return std::make_pair(i + 1, std::min(end, body.size()));
  }
  std::size_t end = i;
  while (end < body.size() && body[end] != ',' && body[end] != '}' && body[end] != ']' &&
         body[end] != ' ' && body[end] != '\n' && body[end] != '\r' && body[end] != '\t')
    ++end;
  return std::make_pair(i, end);
}

// The key is searched with its quotes, so a longer key that merely contains it does not match. The
// search resumes after the key, which the replacement behind it never moves.
void MaskReplyKey(std::string& body, std::string_view key) {
  std::string quoted;
  quoted.reserve(key.size() + 2);
  quoted.append(1, '"').append(key).append(1, '"');
  for (std::size_t at = body.find(quoted); at != std::string::npos;
       at = body.find(quoted, at + quoted.size())) {
    const auto value = ValueAfterKey(body, at + quoted.size());
    if (!value || value->first == value->second)
      continue;
    // Registration comes before the replacement because the view points into body, which the
    // replacement overwrites.
    platform::Log::Instance().RegisterSecret(
        std::string_view(body).substr(value->first, value->second - value->first));
    body.replace(value->first, value->second - value->first, kMask);
  }
}

bool IsWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Masks `secret` where it stands as a whole word, so a short code or password is masked
// in a message that repeats it but not inside a longer number or word.
void MaskValue(std::string& body, std::string_view secret) {
  // An empty string is found at every position, so without this return the loop would insert masks
  // into the text.
  if (secret.empty())
    return;
  // With secret 123, "code 123, id 91234" becomes "code ***, id 91234": the second match has
  // digits on both sides.
  for (std::size_t at = body.find(secret); at != std::string::npos; at = body.find(secret, at)) {
    const std::size_t end = at + secret.size();
    const bool whole = (at == 0 || !IsWordCharacter(body[at - 1])) &&
                       (end == body.size() || !IsWordCharacter(body[end]));
    if (!whole) {
      ++at;
      continue;
    }
    body.replace(at, secret.size(), kMask);
    // Moving past the mask keeps a secret made of asterisks from being found again in the mask
    // just written.
    at += kMask.size();
  }
}

}  // namespace

// Tests A and B get the same verdicts and differ only in what Conclude logs. A completed transfer
// with status 204 is kHandle under C but kOtherStatus under A and B.
Verdict Judge(SuccessTest test, const platform::HttpResult& result) {
  if (!result.transfer_ok)
    return Verdict::kTransferFailed;
  if (test == SuccessTest::kC || result.status == 200)
    return Verdict::kHandle;
  return Verdict::kOtherStatus;
}

std::string MaskedBody(std::string_view body, std::span<const std::string> request_secrets) {
  // Keys go first so that MaskReplyKey registers the real value, not a mask the second pass has
  // already put in its place.
  std::string masked(body);
  for (std::string_view key : kSecretReplyKeys)
    MaskReplyKey(masked, key);
  for (const std::string& secret : request_secrets)
    MaskValue(masked, secret);
  return masked;
}

namespace internal {

ExchangeEnd Conclude(const Endpoint& row,
                     const platform::HttpResult& result,
                     std::span<const std::string> request_secrets) {
  const bool sign_in = row.test == SuccessTest::kB;
  switch (Judge(row.test, result)) {
    case Verdict::kHandle:
      platform::LogInfo(std::string(row.log_prefix) + MaskedBody(result.body, request_secrets));
      // The awaiter decodes only when it sees kNoReply and returns early on any other end, so this
      // value is also the signal to go on.
      return ExchangeEnd::kNoReply;  // until the body decodes
    case Verdict::kTransferFailed:
      if (sign_in)
        platform::LogError("Network error: " + result.error);
      return ExchangeEnd::kTransferFailed;
    case Verdict::kOtherStatus:
      if (sign_in) {
        platform::LogError(std::string(row.refusal_prefix) +
                           MaskedBody(result.body, request_secrets));
      }
      return ExchangeEnd::kOtherStatus;
  }
  return ExchangeEnd::kTransferFailed;
}

void LogNoElement() {
  platform::LogError("Invalid response format or empty response");
}

void LogUndecodable(const std::string& error) {
  platform::LogError("Reply could not be decoded: " + error);
}

}  // namespace internal

ServerApi::ServerApi(std::string app_url, platform::Prefs& prefs)
    : app_url_(std::move(app_url)), prefs_(prefs) {}

platform::HttpRequest ServerApi::Build(std::string_view name,
                                       std::vector<std::string> values,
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
  // The token is not part of values, so a row of three fields with a token field expects two.
  const size_t expected = row->fields.size() - (row->token_field.empty() ? 0 : 1);
  // A mismatch is only logged: fields left without a value are sent empty, and surplus values are
  // dropped.
  if (values.size() != expected) {
    platform::LogError("Request to " + std::string(name) + " built with " +
                       std::to_string(values.size()) + " values for " + std::to_string(expected) +
                       " fields");
  }
  auto next_value = values.begin();
  for (std::string_view field : row->fields) {
    std::string value;
    if (field == row->token_field) {
      // The test is for presence, so a token passed in as an empty string is sent as it is and the
      // stored one is not read.
      value = token ? *token : prefs_.GetString(keys::kToken);
    } else if (next_value != values.end()) {
      value = std::move(*next_value++);
    }
    // The value must be registered before the next statement moves it into the request.
    if (IsSecretField(name, field))
      platform::Log::Instance().RegisterSecret(value);
    request.fields.push_back({std::string(field), std::move(value)});
  }
  return request;
}

const Endpoint& ServerApi::RowFor(std::string_view name) {
  // Static because the awaiter keeps a reference to its row until the reply arrives; a local row
  // would be gone by then.
  static const Endpoint kOutsideTheTable{};
  const Endpoint* row = EndpointNamed(name);
  return row != nullptr ? *row : kOutsideTheTable;
}

std::vector<std::string> ServerApi::SecretValues(std::string_view name,
                                                 const platform::HttpRequest& request) {
  // These are copies, since the request itself is moved into the awaiter. Empty values may be
  // among them; MaskValue skips those.
  std::vector<std::string> secrets;
  for (const platform::FormField& field : request.fields) {
    if (IsSecretField(name, field.name))
      secrets.push_back(field.value);
  }
  return secrets;
}

}  // namespace client
