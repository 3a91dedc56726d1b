#include "platform/runtime/frame_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_scope.h"
#include "tests/platform/runtime/loop_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class FrameLoopTest : public LoopTest {};

Task RecordAfterNextFrame(std::vector<std::string>* order) {
  co_await NextFrame();
  order->push_back("task");
}

// All six kinds of work are made due for the same frame, registered in the reverse of the
// documented order; the frame runs them in the documented order.
TEST_F(FrameLoopTest, TickRunsTheSixStepsInTheDocumentedOrder) {
  std::vector<std::string> order;
  TaskScope scope(loop_);
  struct Step {
    std::string name;
    std::function<void()> schedule;
  };
  const std::vector<Step> steps = {
      {"network",
       [&] {
         http_.Start({}, [&](HttpResult) { order.push_back("network"); });
         http_.AnswerOldest(test_support::ScriptedHttpClient::Reply(200, ""));
       }},
      {"dispatch",
       [&] { MainThreadDispatcher::EnqueueToMainThread([&] { order.push_back("dispatch"); }); }},
      {"delayed", [&] { scope.After(0, [&] { order.push_back("delayed"); }); }},
      {"task", [&] { scope.Start(RecordAfterNextFrame(&order)); }},
      {"frame", [&] { scope.EveryFrame([&](double) { order.push_back("frame"); }); }},
      {"end", [&] { loop_.PostEndOfFrame([&] { order.push_back("end"); }); }},
  };
  std::vector<std::string> expected;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    step->schedule();
  for (const Step& step : steps)
    expected.push_back(step.name);

  loop_.Tick(0.016);

  EXPECT_THAT(order, ElementsAreArray(expected));
}

// Delayed calls run in the first frame whose frame time reaches their due time, earliest
// first and, for equal due times, in scheduling order.
TEST_F(FrameLoopTest, DelayedCallsRunWhenDueInDueOrder) {
  TaskScope scope(loop_);
  std::vector<std::string> ran;
  scope.After(1.5, [&] { ran.push_back("b 1.5"); });
  scope.After(1.0, [&] { ran.push_back("a 1.0"); });
  scope.After(1.5, [&] { ran.push_back("c 1.5"); });

  loop_.Tick(0.5);
  loop_.Tick(0.4);
  EXPECT_THAT(ran, IsEmpty());
  loop_.Tick(0.1);  // 1.0
  EXPECT_THAT(ran, ElementsAre("a 1.0"));
  loop_.Tick(5.0);
  EXPECT_THAT(ran, ElementsAre("a 1.0", "b 1.5", "c 1.5"));
}

// A delayed call for "now" scheduled by a delayed call, and a per-frame callback added by a
// per-frame callback, first run in the next frame.
TEST_F(FrameLoopTest, WorkScheduledFromInsideAFrameRunsInTheNextFrame) {
  TaskScope scope(loop_);
  int inner_calls = 0;
  int inner_frames = 0;
  scope.After(0, [&] { scope.After(0, [&] { ++inner_calls; }); });
  bool added = false;
  scope.EveryFrame([&](double) {
    if (added)
      return;
    added = true;
    scope.EveryFrame([&](double) { ++inner_frames; });
  });

  loop_.Tick(0);
  EXPECT_EQ(inner_calls, 0);
  EXPECT_EQ(inner_frames, 0);
  loop_.Tick(0);
  EXPECT_EQ(inner_calls, 1);
  EXPECT_EQ(inner_frames, 1);
  loop_.Tick(0);
  EXPECT_EQ(inner_calls, 1);
  EXPECT_EQ(inner_frames, 2);
}

// Per-frame callbacks get each frame's dt until their handle stops them, also when a
// callback stops itself while it runs.
TEST_F(FrameLoopTest, FrameCallbacksRunEachFrameUntilStopped) {
  TaskScope scope(loop_);
  std::vector<double> seen;
  FrameCallbackHandle watcher = scope.EveryFrame([&](double dt) { seen.push_back(dt); });
  int self_stopping_runs = 0;
  FrameCallbackHandle self_stopping;
  self_stopping = scope.EveryFrame([&](double) {
    ++self_stopping_runs;
    self_stopping.Stop();
  });

  loop_.Tick(0.25);
  loop_.Tick(0.5);
  watcher.Stop();
  loop_.Tick(1.0);
  watcher.Stop();  // stopping twice is harmless

  EXPECT_THAT(seen, ElementsAre(0.25, 0.5));
  EXPECT_EQ(self_stopping_runs, 1);
  EXPECT_DOUBLE_EQ(loop_.FrameTime(), 1.75);
}

// An end-of-frame action runs at the end of the frame it was posted in; one it posts in
// turn waits for the next frame.
TEST_F(FrameLoopTest, EndOfFrameActionPostedDuringTheLastStepWaitsOneFrame) {
  TaskScope scope(loop_);
  std::vector<std::string> ran;
  scope.After(0, [&] {
    loop_.PostEndOfFrame([&] {
      ran.push_back("first");
      loop_.PostEndOfFrame([&] { ran.push_back("second"); });
    });
  });

  loop_.Tick(0);
  EXPECT_THAT(ran, ElementsAre("first"));
  loop_.Tick(0);
  EXPECT_THAT(ran, ElementsAre("first", "second"));
}

// The loop is idle only with no request pending, no queued dispatch and nothing posted for
// the end of the frame; pending timers do not count.
TEST_F(FrameLoopTest, IdleMeansNoRequestNoDispatchAndNoEndOfFrameWork) {
  TaskScope scope(loop_);
  scope.After(60, [] {});
  EXPECT_TRUE(loop_.IsIdle());

  http_.Start({}, [](HttpResult) {});
  EXPECT_FALSE(loop_.IsIdle());
  http_.AnswerOldest(test_support::ScriptedHttpClient::Reply(200, ""));
  EXPECT_FALSE(loop_.IsIdle());  // answered, not yet delivered
  loop_.Tick(0);
  EXPECT_TRUE(loop_.IsIdle());

  MainThreadDispatcher::EnqueueToMainThread([] {});
  EXPECT_FALSE(loop_.IsIdle());
  loop_.Tick(0);
  EXPECT_TRUE(loop_.IsIdle());

  loop_.PostEndOfFrame([] {});
  EXPECT_FALSE(loop_.IsIdle());
  loop_.Tick(0);
  EXPECT_TRUE(loop_.IsIdle());
}

}  // namespace
}  // namespace platform
