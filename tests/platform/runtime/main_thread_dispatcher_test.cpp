#include "platform/runtime/main_thread_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/platform/runtime/loop_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class MainThreadDispatcherTest : public LoopTest {};

// Workers enqueue concurrently; after they are joined, one frame runs every action exactly
// once and each worker's actions in the order that worker enqueued them.
TEST_F(MainThreadDispatcherTest, DispatcherRunsActionsFromManyWorkersOnceInPerThreadOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> ran(kThreads);  // touched only on this thread, by the actions
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t, &ran] {
      for (int i = 0; i < kPerThread; ++i) {
        MainThreadDispatcher::EnqueueToMainThread([t, i, &ran] { ran[t].push_back(i); });
      }
    });
  }
  for (std::thread& worker : workers)
    worker.join();

  loop_.Tick(0);

  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE("thread " + std::to_string(t));
    ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i)
      EXPECT_EQ(ran[t][i], i);
  }
  EXPECT_TRUE(MainThreadDispatcher::Instance().IsEmpty());
}

// Two actions queued before a frame run in that frame in order; an action queued by an
// action during the drain runs in the next frame (and does not deadlock).
TEST_F(MainThreadDispatcherTest, DispatcherActionEnqueuedDuringADrainRunsInTheNextFrame) {
  std::vector<std::string> ran;
  std::thread worker([&ran] {
    MainThreadDispatcher::EnqueueToMainThread([&ran] {
      ran.push_back("first");
      MainThreadDispatcher::EnqueueToMainThread([&ran] { ran.push_back("from drain"); });
    });
    MainThreadDispatcher::EnqueueToMainThread([&ran] { ran.push_back("second"); });
  });
  worker.join();
  ASSERT_TRUE(MainThreadDispatcher::Exists());

  loop_.Tick(0);
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  loop_.Tick(0);
  EXPECT_THAT(ran, ElementsAre("first", "second", "from drain"));
}

}  // namespace
}  // namespace platform
