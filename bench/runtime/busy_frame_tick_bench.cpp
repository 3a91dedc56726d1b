// One frame of a busy screen: 1,000 tasks waiting in a loop and 1,000 delayed calls that
// schedule themselves again, spread so that about three of each fall due in every 60 Hz
// frame. A frame runs the due ones and finds out that the rest are not ready.
//
//   build/release/bench/runtime/busy_frame_tick_bench
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_scope.h"
#include "tests/support/scripted_http_client.h"

namespace {

constexpr int kWaitingTasks = 1000;
constexpr int kDelayedCalls = 1000;
constexpr double kFrame = 1.0 / 60;
// Each item comes due once in this many seconds: 1,000 items make about three per frame.
constexpr double kPeriod = 5.5;

platform::Task WaitInALoop(double first, long& resumed) {
  co_await platform::Wait(first);
  for (;;) {
    ++resumed;
    co_await platform::Wait(kPeriod);
  }
}

void BM_TickWithAFewOfManyDue(benchmark::State& state) {
  platform::MainThreadDispatcher::Instance();  // the app always has one; its drain is part of a
                                               // frame
  test_support::ScriptedHttpClient http;
  platform::FrameLoop loop(http);
  platform::TaskScope scope(loop);
  long resumed = 0;
  long called = 0;
  for (int i = 0; i < kWaitingTasks; ++i) scope.Start(WaitInALoop(kPeriod * i / kWaitingTasks, resumed));
  std::function<void()> call_again = [&] {
    ++called;
    scope.After(kPeriod, call_again);
  };
  for (int i = 0; i < kDelayedCalls; ++i) scope.After(kPeriod * (i + 0.5) / kDelayedCalls, call_again);
  for (auto _ : state) loop.Tick(kFrame);
  const double frames = static_cast<double>(state.iterations());
  state.counters["tasks_resumed_per_frame"] = static_cast<double>(resumed) / frames;
  state.counters["calls_run_per_frame"] = static_cast<double>(called) / frames;
  if (resumed == 0 || called == 0) state.SkipWithError("nothing came due");
}
BENCHMARK(BM_TickWithAFewOfManyDue)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
