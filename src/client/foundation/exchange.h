// One exchange with the server, driven by the endpoint's row of the table: the request is
// built from the row (address, form fields in order, the sign-in token read at this
// moment), sent, judged with the row's success test, logged with the row's prefixes and
// secrets masked, and decoded. The outcome is a value; nothing is thrown.
//
//   Exchanged<walletdataApi> answer =
//       co_await context_.api.Exchange<walletdataApi>(endpoint::kBetPlace, std::move(values));
//   if (!answer.ok()) co_return;  // failures are already in the log
//
// `Exchange<T>` answers element 0 of a bare-array reply; `Exchange<std::vector<T>>` the
// whole array; `Exchange<ObjectReply<T>>` a reply that is one object, decoded directly; and
// `Exchange<RawBody>` only judges and logs, leaving the body to a feature that encloses it
// under a key of its own first. Build the values before the co_await: g++ 12 cannot
// compile a braced list of values inside a co_await expression.
//
// Threads: UI thread only, inside a Task.
#pragma once

#include <coroutine>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/foundation/endpoints.h"
#include "client/foundation/json_helper.h"
#include "platform/net/http_client.h"
#include "platform/runtime/send_awaiter.h"
#include "platform/runtime/task_promise.h"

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

// `body` as it may be logged. The values under reply keys known to be secret ("vertoken",
// "TokenOpt") are written as ***, whatever their length, in an object or in an array of
// objects, and so is every occurrence of the given request secrets. Values long enough for
// the log's redaction are also registered with it, so later lines cannot show them.
std::string MaskedBody(std::string_view body, std::span<const std::string> request_secrets);

// How an exchange ended.
enum class ExchangeEnd {
  kReply,           // the reply passed the success test and decoded
  kTransferFailed,  // by the success test
  kOtherStatus,     // by the success test
  kNoReply,         // the reply passed the success test but did not decode, or held no element
};

template <typename Reply>
struct Exchanged {
  ExchangeEnd end = ExchangeEnd::kNoReply;
  std::string body;   // the body as received, for a feature that keeps it
  std::string error;  // why the transfer failed, for a feature that logs it; else empty
  Reply reply{};     // the decoded answer; the default unless `end` is kReply

  bool ok() const { return end == ExchangeEnd::kReply; }
  // Whether the success test passed, so the body was looked at (decoded or not).
  bool handled() const { return end == ExchangeEnd::kReply || end == ExchangeEnd::kNoReply; }
};

// A reply that is one JSON object rather than an array of them.
template <typename T>
struct ObjectReply {
  T value{};
};
// A reply whose body the feature reads itself; the exchange only judges and logs it.
struct RawBody {};

namespace internal {

// Judges `result` by `row` and writes the log lines of the outcome: a handled body after
// the row's log prefix; under test B a failed transfer as "Network error: " and another
// status with the body after the row's refusal prefix. Bodies are masked first.
ExchangeEnd Conclude(const Endpoint& row,
                     const platform::HttpResult& result,
                     std::span<const std::string> request_secrets);

// Logs that a reply held no element to answer with.
void LogNoElement();
// Logs why a reply did not decode.
void LogUndecodable(const std::string& error);

template <typename Reply>
struct ReplyDecoding {
  static std::optional<Reply> From(std::string_view body) {
    std::vector<Reply> items = JsonHelper::FromJson<Reply>(body);
    if (items.empty()) {
      LogNoElement();
      return std::nullopt;
    }
    return std::move(items[0]);
  }
};

template <typename T>
struct ReplyDecoding<std::vector<T>> {
  static std::optional<std::vector<T>> From(std::string_view body) {
    auto items = platform::json::Decode<std::vector<T>>(body);
    if (!items) {
      LogUndecodable(items.error());
      return std::nullopt;
    }
    return std::move(items.value());
  }
};

template <typename T>
struct ReplyDecoding<ObjectReply<T>> {
  static std::optional<ObjectReply<T>> From(std::string_view body) {
    auto decoded = platform::json::Decode<T>(body);
    if (!decoded) {
      LogUndecodable(decoded.error());
      return std::nullopt;
    }
    return ObjectReply<T>{std::move(decoded.value())};
  }
};

template <>
struct ReplyDecoding<RawBody> {
  static std::optional<RawBody> From(std::string_view) { return RawBody{}; }
};

}  // namespace internal

// The awaitable of one exchange; made by ServerApi::Exchange.
template <typename Reply>
class ExchangeAwaiter {
 public:
  ExchangeAwaiter(const Endpoint& row,
                  platform::HttpRequest request,
                  std::vector<std::string> request_secrets)
      : row_(row), request_secrets_(std::move(request_secrets)), send_(std::move(request)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<platform::TaskPromise> handle) {
    send_.await_suspend(handle);
  }
  Exchanged<Reply> await_resume() {
    Exchanged<Reply> out;
    platform::HttpResult result = send_.await_resume();
    out.end = internal::Conclude(row_, result, request_secrets_);
    out.body = std::move(result.body);
    out.error = std::move(result.error);
    if (out.end != ExchangeEnd::kNoReply)
      return out;
    if (std::optional<Reply> reply = internal::ReplyDecoding<Reply>::From(out.body)) {
      out.reply = std::move(*reply);
      out.end = ExchangeEnd::kReply;
    }
    return out;
  }

 private:
  const Endpoint& row_;
  std::vector<std::string> request_secrets_;
  platform::SendAwaiter send_;
};

class ServerApi {
 public:
  ServerApi(std::string app_url, platform::Prefs& prefs);

  // The request for `name`: `values` are the endpoint's fields in table order without the
  // token field, which is filled from the stored "Token" (or from `token` when given, for a
  // screen that read the token once when it started). The values of the token field and of
  // the row's secret fields are registered with the log's redaction.
  platform::HttpRequest Build(std::string_view name,
                              std::vector<std::string> values,
                              std::optional<std::string> token = std::nullopt) const;

  // Builds the request for `name` and returns the awaitable that sends it and concludes.
  template <typename Reply>
  ExchangeAwaiter<Reply> Exchange(std::string_view name,
                                  std::vector<std::string> values = {},
                                  std::optional<std::string> token = std::nullopt) const {
    platform::HttpRequest request = Build(name, std::move(values), std::move(token));
    std::vector<std::string> secrets = SecretValues(name, request);
    return ExchangeAwaiter<Reply>(RowFor(name), std::move(request), std::move(secrets));
  }

 private:
  // The row of `name`; for a name outside the table, a plain row judged by test A.
  static const Endpoint& RowFor(std::string_view name);
  static std::vector<std::string> SecretValues(std::string_view name,
                                               const platform::HttpRequest& request);

  std::string app_url_;
  platform::Prefs& prefs_;
};

}  // namespace client
