// Running the client's frame loop against real transfers to the reference server, and one
// exchange outside any screen (as a sign-in flow runs it), for end-to-end tests.
//
//   ASSERT_TRUE(RunFramesUntil(loop, http, [&] { return state.wallet.GetDepositWallet() > 0; }));
//   HttpResult login = ExchangeOnce(loop, http, api, endpoint::kLoginPass, {mobile, password});
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/exchange.h"
#include "platform/net/curl_http_client.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"

namespace client {

// Ticks frames of `frame` seconds until `done` holds, letting `http`'s transfers and the
// worker threads that post to the main-thread queue finish in real time; false when
// `bound` of real time passed first. With `clock`, the wall clock moves with the frames.
bool RunFramesUntil(platform::FrameLoop& loop, platform::CurlHttpClient& http,
                    const std::function<bool()>& done,
                    std::chrono::seconds bound = std::chrono::seconds(20), double frame = 0.016,
                    platform::ManualClock* clock = nullptr);

// Sends one request of `endpoint` built by `api` through `loop` and waits for its result; an
// empty result (transfer not ok) when none came within the bound.
platform::HttpResult ExchangeOnce(platform::FrameLoop& loop, platform::CurlHttpClient& http,
                                  const ServerApi& api, std::string_view endpoint,
                                  std::vector<std::string> values);

}  // namespace client
