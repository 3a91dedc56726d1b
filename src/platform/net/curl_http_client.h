// The HttpClient of the app, on libcurl: one worker thread drives every transfer through
// a multi handle, which keeps connections open and reuses them for later requests.
// TLS peer and host verification are always on. libcurl is not linked: the worker loads
// it (see CurlLibrary) when the first request arrives, so start-up never waits for it;
// when the load fails, every request fails with the reason. Finished
// transfers wait in a queue until the UI thread calls DeliverCompletions, which runs their
// callbacks in finishing order.
//
//   CurlHttpClient http(HttpClientSettings{});
//   http.Start({HttpMethod::kPost, url, {{"verToken", token}}}, OnDone);  // later, per frame:
//   http.DeliverCompletions();
//
// Threads: every member is called on the UI thread only (the worker is internal).
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <string>

#include "platform/net/curl_library.h"
#include "platform/net/http_client.h"
#include "platform/net/http_client_settings.h"

namespace platform {

class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(HttpClientSettings settings = {});
  // Aborts transfers in flight and stops the worker; no callback runs afterwards.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Start(HttpRequest request, HttpCallback done) override;
  void Cancel(RequestId id) override;
  void DeliverCompletions() override;
  bool HasPending() const override;

  // Blocks up to `timeout` until a finished transfer waits for DeliverCompletions and
  // returns whether one does. For tests and the driver, which wait on real transfers.
  bool WaitForCompletion(std::chrono::milliseconds timeout);

 private:
  struct Command {
    enum class Kind { kStart, kCancel };
    Kind kind;
    RequestId id;
    HttpRequest request;  // empty for kCancel
  };
  struct Completion {
    RequestId id;
    HttpResult result;
  };

  void Post(Command command);
  void RunWorker();
  // Loads libcurl and creates the multi handle; false (with load_error_ set and the
  // queued requests failed) when either cannot be had.
  bool SetUp();
  // Wakes the worker wherever it waits: in curl's poll, or for the first request.
  // Called with mutex_ held.
  void Wake();
  void Complete(RequestId id, HttpResult result);

  const HttpClientSettings settings_;

  // UI thread only. A callback is here from Start until it runs or is cancelled.
  RequestId next_id_ = 1;
  std::unordered_map<RequestId, HttpCallback> callbacks_;

  std::mutex mutex_;
  std::condition_variable completion_ready_;
  std::condition_variable work_ready_;  // wakes the worker before libcurl is loaded
  std::deque<Command> commands_;        // guarded by mutex_
  std::deque<Completion> completed_;    // guarded by mutex_
  bool stopping_ = false;               // guarded by mutex_
  // Set by the worker once, when libcurl is ready (curl_ before multi_) or could not be
  // had (load_error_); guarded by mutex_ until then, read-only afterwards.
  CurlLibrary curl_;
  CURLM* multi_ = nullptr;
  std::string load_error_;

  std::thread worker_;  // last: starts after every member above exists
};

}  // namespace platform
