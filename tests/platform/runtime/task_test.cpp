#include "platform/runtime/task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/task_scope.h"
#include "tests/platform/runtime/loop_fixture.h"

namespace platform {
namespace {

using test_support::ScriptedHttpClient;
using ::testing::ElementsAre;

class TaskTest : public LoopTest {};

Task WaitThenMark(double seconds, bool* resumed) {
  co_await Wait(seconds);
  *resumed = true;
}

struct WaitCase {
  std::string name;
  double wait;
  double dt;
  int expected_tick;  // 1-based tick in which the task resumes
};

// A wait resumes in the first tick whose frame time reaches start + seconds, never before,
// also when the dts are fractions that do not add up exactly in floating point.
TEST_F(TaskTest, WaitResumesInTheTickThatReachesItsEnd) {
  const std::vector<WaitCase> cases = {
      {"two seconds in half-second frames", 2.0, 0.5, 4},
      {"two seconds in tenth-second frames", 2.0, 0.1, 20},
      {"one second at 60 frames per second", 1.0, 1.0 / 60, 60},
      {"one long frame covers a short wait", 1.0, 5.0, 1},
      {"zero waits for the next frame", 0.0, 0.0, 1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TaskScope scope(loop_);
    bool resumed = false;
    scope.Start(WaitThenMark(c.wait, &resumed));
    int tick = 0;
    while (!resumed && tick < 1000) {
      loop_.Tick(c.dt);
      ++tick;
    }
    EXPECT_EQ(tick, c.expected_tick);
  }
}

Task CountFrames(int frames, int* count) {
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame();
    ++*count;
  }
}

// A task that awaits NextFrame in a loop advances once per frame, never twice in one.
TEST_F(TaskTest, NextFrameResumesOncePerFrame) {
  TaskScope scope(loop_);
  int count = 0;
  scope.Start(CountFrames(3, &count));
  EXPECT_EQ(count, 0);
  for (int expected = 1; expected <= 3; ++expected) {
    loop_.Tick(0);
    EXPECT_EQ(count, expected);
  }
  loop_.Tick(0);
  EXPECT_EQ(count, 3);
}

Task RecordSteps(std::vector<std::string>* steps) {
  steps->push_back("before");
  co_await NextFrame();
  steps->push_back("after");
}

// Calling a task function runs its body at once up to its first suspension, before the
// task is even started into a scope.
TEST_F(TaskTest, TaskRunsSynchronouslyUntilItsFirstSuspension) {
  TaskScope scope(loop_);
  std::vector<std::string> steps;
  Task task = RecordSteps(&steps);
  EXPECT_THAT(steps, ElementsAre("before"));
  scope.Start(std::move(task));
  loop_.Tick(0);
  EXPECT_THAT(steps, ElementsAre("before", "after"));
}

Task Exchange(HttpRequest request, std::vector<HttpResult>* results) {
  results->push_back(co_await Send(std::move(request)));
  HttpRequest second{HttpMethod::kGet, "https://example.test/second", {}};
  results->push_back(co_await Send(std::move(second)));
}

// Send starts the request on the loop's client with its fields in order and resumes the
// task with the result in the frame that delivers the answer; the next Send follows.
TEST_F(TaskTest, SendResumesWithTheDeliveredResult) {
  TaskScope scope(loop_);
  std::vector<HttpResult> results;
  HttpRequest request{HttpMethod::kPost,
                      "https://example.test/api/validatetoken.php",
                      {{"token", "abc"}, {"second", "0"}}};
  scope.Start(Exchange(request, &results));

  ASSERT_EQ(http_.sent().size(), 1u);
  EXPECT_EQ(http_.sent()[0].request.url, request.url);
  EXPECT_EQ(http_.sent()[0].request.method, HttpMethod::kPost);
  EXPECT_THAT(http_.sent()[0].request.fields,
              ElementsAre(FormField{"token", "abc"}, FormField{"second", "0"}));

  loop_.Tick(0);
  EXPECT_TRUE(results.empty());
  http_.AnswerOldest(ScriptedHttpClient::Reply(200, R"([{"status":1}])"));
  EXPECT_TRUE(results.empty());  // answers arrive with the next frame's network step
  loop_.Tick(0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].transfer_ok);
  EXPECT_EQ(results[0].body, R"([{"status":1}])");

  ASSERT_EQ(http_.sent().size(), 2u);
  EXPECT_EQ(http_.sent()[1].request.method, HttpMethod::kGet);
  http_.Answer(1, ScriptedHttpClient::Failure("Could not resolve host"));
  loop_.Tick(0);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[1].transfer_ok);
  EXPECT_EQ(results[1].error, "Could not resolve host");
  EXPECT_FALSE(http_.HasPending());
}

// The probe is a parameter, so it lives exactly as long as the frame.
Task FinishNextFrame([[maybe_unused]] LifetimeProbe probe) {
  co_await NextFrame();
}

Task FinishAtOnce([[maybe_unused]] LifetimeProbe probe) {
  co_return;
}

// A finished task frees its frame at once, whether it finished in a frame or before it was
// started; a task that is never started frees its frame with its Task.
TEST_F(TaskTest, TaskFramesAreFreedWhenTheyFinishOrAreNeverStarted) {
  TaskScope scope(loop_);
  bool in_frame = false;
  scope.Start(FinishNextFrame(LifetimeProbe(&in_frame)));
  EXPECT_FALSE(in_frame);
  loop_.Tick(0);
  EXPECT_TRUE(in_frame);

  bool at_once = false;
  scope.Start(FinishAtOnce(LifetimeProbe(&at_once)));
  EXPECT_TRUE(at_once);

  bool unstarted = false;
  { Task task = FinishNextFrame(LifetimeProbe(&unstarted)); }
  EXPECT_TRUE(unstarted);
}

}  // namespace
}  // namespace platform
