#include "platform/runtime/task_scope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/task.h"
#include "tests/platform/runtime/loop_fixture.h"

namespace platform {
namespace {

using test_support::ScriptedHttpClient;
using ::testing::ElementsAre;

class TaskScopeTest : public LoopTest {};

HttpRequest PostTo(std::string url) {
  return HttpRequest{HttpMethod::kPost, std::move(url), {}};
}

Task SendAndMark(bool* destroyed, bool* resumed) {
  LifetimeProbe probe(destroyed);
  co_await Send(PostTo("https://example.test/api/livewalletdata.php"));
  *resumed = true;
}

// The owner of a task waiting on a request goes away: the frame is destroyed, the request
// is cancelled on the client, and nothing resumes when frames run on.
TEST_F(TaskScopeTest, DestroyedOwnerCancelsItsRequestAndDestroysTheWaitingFrame) {
  bool destroyed = false;
  bool resumed = false;
  auto scope = std::make_unique<TaskScope>(loop_);
  scope->Start(SendAndMark(&destroyed, &resumed));
  ASSERT_EQ(http_.sent().size(), 1u);

  scope.reset();

  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(http_.sent()[0].cancelled);
  EXPECT_FALSE(http_.HasPending());
  TickFrames(3, 1.0);
  EXPECT_FALSE(resumed);
}

Task WaitAndMark(double seconds, bool* destroyed, bool* resumed) {
  LifetimeProbe probe(destroyed);
  co_await Wait(seconds);
  *resumed = true;
}

// CancelAll ends every task, delayed call and per-frame callback of the scope; the scope
// stays usable for new work afterwards.
TEST_F(TaskScopeTest, CancelAllEndsEverythingTheScopeOwns) {
  TaskScope scope(loop_);
  bool destroyed = false;
  bool resumed = false;
  int delayed_runs = 0;
  int frame_runs = 0;
  scope.Start(WaitAndMark(1, &destroyed, &resumed));
  scope.After(1, [&] { ++delayed_runs; });
  scope.EveryFrame([&](double) { ++frame_runs; });

  scope.CancelAll();
  TickFrames(2, 1.0);

  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(delayed_runs, 0);
  EXPECT_EQ(frame_runs, 0);

  scope.After(0, [&] { ++delayed_runs; });
  loop_.Tick(0);
  EXPECT_EQ(delayed_runs, 1);
}

// Delayed calls and per-frame callbacks of a destroyed scope never run; those of another
// scope on the same loop carry on.
TEST_F(TaskScopeTest, DestroyedScopeDropsOnlyItsOwnDelayedCalls) {
  TaskScope survivor(loop_);
  std::vector<std::string> ran;
  {
    TaskScope doomed(loop_);
    doomed.After(1, [&] { ran.push_back("doomed"); });
    doomed.EveryFrame([&](double) { ran.push_back("doomed frame"); });
    survivor.After(1, [&] { ran.push_back("survivor"); });
  }
  TickFrames(2, 1.0);
  EXPECT_THAT(ran, ElementsAre("survivor"));
}

Task SendThenDestroy(std::unique_ptr<TaskScope>* other) {
  co_await Send(PostTo("https://example.test/api/first.php"));
  other->reset();
}

// Two replies are delivered in the same frame; the first one's task destroys the owner of
// the second: the second completion is dropped and its task never resumes.
TEST_F(TaskScopeTest, CompletionOfATaskDestroyedEarlierInTheSameDeliveryNeverRuns) {
  TaskScope first(loop_);
  auto second = std::make_unique<TaskScope>(loop_);
  bool destroyed = false;
  bool resumed = false;
  first.Start(SendThenDestroy(&second));
  second->Start(SendAndMark(&destroyed, &resumed));
  http_.Answer(0, ScriptedHttpClient::Reply(200, "[]"));
  http_.Answer(1, ScriptedHttpClient::Reply(200, "[]"));

  loop_.Tick(0);

  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(http_.sent()[1].cancelled);
}

Task CancelOwnScopeThenWait(TaskScope* scope, std::vector<std::string>* steps) {
  co_await NextFrame();
  steps->push_back("cancelling");
  scope->CancelAll();
  steps->push_back("still running");
  co_await NextFrame();
  steps->push_back("resumed after cancel");
}

// A task that cancels its own scope finishes the step it is in and is destroyed at its
// next suspension; a suspended sibling is destroyed at once.
TEST_F(TaskScopeTest, TaskCancellingItsOwnScopeStopsAtItsNextSuspension) {
  TaskScope scope(loop_);
  std::vector<std::string> steps;
  bool sibling_destroyed = false;
  bool sibling_resumed = false;
  scope.Start(WaitAndMark(5, &sibling_destroyed, &sibling_resumed));
  scope.Start(CancelOwnScopeThenWait(&scope, &steps));

  TickFrames(10, 1.0);

  EXPECT_THAT(steps, ElementsAre("cancelling", "still running"));
  EXPECT_TRUE(sibling_destroyed);
  EXPECT_FALSE(sibling_resumed);
}

// The widget model's pattern: a task closes its owner, whose destruction is posted for the
// end of the frame; the owner's other pending wait never resumes.
TEST_F(TaskScopeTest, OwnerDestroyedAtTheEndOfTheFrameFromItsOwnTask) {
  auto owner = std::make_unique<TaskScope>(loop_);
  bool destroyed = false;
  bool resumed = false;
  std::optional<double> closed_at;
  owner->Start(WaitAndMark(2, &destroyed, &resumed));
  owner->After(1, [&] {
    closed_at = loop_.FrameTime();
    loop_.PostEndOfFrame([&] { owner.reset(); });
  });

  TickFrames(3, 1.0);

  EXPECT_EQ(closed_at, 1.0);
  EXPECT_EQ(owner, nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace platform
