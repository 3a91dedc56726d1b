// One frame of a busy screen: 1,000 tasks waiting and 1,000 delayed calls pending, none of
// them due, so the frame only has to find out that nothing is ready.
#include <benchmark/benchmark.h>

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_scope.h"
#include "tests/support/scripted_http_client.h"

namespace {

constexpr int kWaitingTasks = 1000;
constexpr int kDelayedCalls = 1000;
constexpr double kFarAway = 1e9;  // seconds; never reached by the frames below

platform::Task WaitFarAway() {
  co_await platform::Wait(kFarAway);
}

void BM_TickWithNothingDue(benchmark::State& state) {
  platform::MainThreadDispatcher::Instance();  // the app always has one; its drain is part of a
                                               // frame
  test_support::ScriptedHttpClient http;
  platform::FrameLoop loop(http);
  platform::TaskScope scope(loop);
  for (int i = 0; i < kWaitingTasks; ++i)
    scope.Start(WaitFarAway());
  for (int i = 0; i < kDelayedCalls; ++i)
    scope.After(kFarAway + i, [] {});
  for (auto _ : state)
    loop.Tick(1.0 / 60);
}
BENCHMARK(BM_TickWithNothingDue)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
