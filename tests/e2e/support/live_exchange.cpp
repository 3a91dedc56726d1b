/*
 * Pumps a FrameLoop by hand so that real transfers can finish inside a test. RunFramesUntil
 * alternates a short wait on curl with one tick of the loop, and ExchangeOnce starts a coroutine
 * on that loop and pumps it until the reply is stored.
 */
#include "tests/e2e/support/live_exchange.h"

#include <optional>
#include <thread>
#include <utility>

#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/send_awaiter.h"
#include "platform/runtime/task_scope.h"

namespace client {

bool RunFramesUntil(platform::FrameLoop& loop, platform::CurlHttpClient& http,
                    const std::function<bool()>& done, std::chrono::seconds bound, double frame,
                    platform::ManualClock* clock) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    // The condition is tested before the deadline, so one that already holds succeeds without
    // running a frame.
    if (std::chrono::steady_clock::now() > deadline) return false;
    http.WaitForCompletion(std::chrono::milliseconds(20));
    if (platform::MainThreadDispatcher::Instance().IsEmpty()) std::this_thread::yield();
    if (clock != nullptr) clock->Advance(frame);
    loop.Tick(frame);
  }
  return true;
}

platform::HttpResult ExchangeOnce(platform::FrameLoop& loop, platform::CurlHttpClient& http,
                                  const ServerApi& api, std::string_view endpoint,
                                  std::vector<std::string> values) {
  std::optional<platform::HttpResult> result;
  platform::TaskScope scope(loop);
  // The lambda captures nothing because a coroutine does not keep its closure alive; parameters
  // live in its frame. The result is declared before the scope and so outlives the task that
  // writes to it.
  scope.Start([](platform::HttpRequest request,
                 std::optional<platform::HttpResult>& out) -> platform::Task {
    out = co_await platform::Send(std::move(request));
  }(api.Build(endpoint, std::move(values)), result));
  RunFramesUntil(loop, http, [&] { return result.has_value(); });
  return result.value_or(platform::HttpResult{});
}

}  // namespace client
