// HttpClient: the one way the app reaches a server. A request is started on the UI
// thread; its completion callback runs later on the UI thread, from the frame loop's
// network step (DeliverCompletions), never from the transfer's own thread.
//
//   RequestId id = http.Start({HttpMethod::kPost, url, {{"token", t}}}, OnDone);
//   http.Cancel(id);  // OnDone will not run
//
// Threads: every member is called on the UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class HttpMethod { kGet, kPost };

// One form field; a POST body holds the fields in the order given,
// application/x-www-form-urlencoded, UTF-8, percent-encoded.
struct FormField {
  std::string name;
  std::string value;
  bool operator==(const FormField&) const = default;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::kPost;
  std::string url;
  std::vector<FormField> fields;  // ignored for GET
};

struct HttpResult {
  // True when the exchange completed with no connection error, no protocol error
  // (an HTTP status of 400 or above counts as one) and no data-processing error.
  bool transfer_ok = false;
  std::string error;   // why the transfer failed; empty when transfer_ok
  long status = 0;     // HTTP status of the answer, 0 when none arrived
  // Reply bytes (text or image). A reply read from the network keeps at least
  // kReplyPadding spare bytes of capacity past its end, which lets a JSON parser that
  // reads ahead (simdjson) parse it where it is instead of copying it first.
  std::string body;
};

inline constexpr std::size_t kReplyPadding = 64;

using RequestId = std::uint64_t;
using HttpCallback = std::function<void(HttpResult)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a transfer; `done` runs once, on the UI thread, unless cancelled first.
  virtual RequestId Start(HttpRequest request, HttpCallback done) = 0;
  // Aborts the transfer (if still running) and drops its completion. Unknown ids are ignored.
  virtual void Cancel(RequestId id) = 0;
  // Runs the callbacks of transfers that have finished, in the order they finished.
  virtual void DeliverCompletions() = 0;
  // Whether any transfer is running or waiting for delivery.
  virtual bool HasPending() const = 0;
};

}  // namespace platform
