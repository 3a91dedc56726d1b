// Awaitable that sends one request on the frame loop's HttpClient and resumes the task with
// its result when the completion is delivered (step 1 of a frame). If the task's frame is
// destroyed first, the request is cancelled on the client and its completion never runs.
//
//   HttpResult result = co_await Send(std::move(request));
//   if (!result.transfer_ok) LogError("Network error: " + result.error);
//
// Build the request before the co_await (a local, or a function's result as above): g++ 12
// destroys an aggregate temporary written inside a co_await expression twice, so
// `co_await Send({HttpMethod::kPost, url, {}})` frees its strings twice.
//
// Threads: UI thread only, inside a Task.
#pragma once

#include "platform/net/http_client.h"
#include "platform/runtime/task_awaiter.h"

namespace platform {

class SendAwaiter : public TaskAwaiter {
 public:
  explicit SendAwaiter(HttpRequest request) : request_(std::move(request)) {}
  ~SendAwaiter();

  HttpResult await_resume() noexcept { return std::move(result_); }
  void Arm(FrameLoop& loop) override;

 private:
  HttpRequest request_;
  HttpResult result_;
  HttpClient* http_ = nullptr;
  RequestId id_ = 0;
  bool in_flight_ = false;
};

SendAwaiter Send(HttpRequest request);

}  // namespace platform
