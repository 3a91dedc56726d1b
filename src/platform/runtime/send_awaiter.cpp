/*
 * Ties one HTTP request to a suspended task's lifetime.
 */
#include "platform/runtime/send_awaiter.h"

#include "platform/runtime/frame_loop.h"

namespace platform {

SendAwaiter::~SendAwaiter() {
  if (in_flight_)
    http_->Cancel(id_);
}

void SendAwaiter::Arm(FrameLoop& loop) {
  http_ = &loop.http();
  in_flight_ = true;
  id_ = http_->Start(std::move(request_), [this](HttpResult result) {
    // Cleared before resuming, because ResumeTask destroys this awaiter and its destructor would
    // otherwise cancel a finished request.
    in_flight_ = false;
    result_ = std::move(result);
    ResumeTask();  // destroys this awaiter; nothing may follow
  });
}

SendAwaiter Send(HttpRequest request) {
  return SendAwaiter(std::move(request));
}

}  // namespace platform
