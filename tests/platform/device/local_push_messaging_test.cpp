/*
 * Runs a push messaging object against a token file in a temporary folder and checks which answers
 * and files result. FetchToken and Check turn its callbacks into plain return values, so each test
 * reads top to bottom. The fixture gives each test its own folder, and the token file in it is the
 * only thing two messaging objects share.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/device/local_push_messaging.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

PushToken FetchToken(PushMessaging& push) {
  std::promise<PushToken> promise;
  // The callback writes to a promise on this stack frame, so the wait below has to finish before
  // the function returns.
  push.GetToken([&promise](PushToken token) { promise.set_value(std::move(token)); });
  auto future = promise.get_future();
  EXPECT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  return future.get();
}

PushCheck Check(PushMessaging& push) {
  std::promise<PushCheck> promise;
  push.CheckDependencies([&promise](PushCheck check) { promise.set_value(std::move(check)); });
  auto future = promise.get_future();
  EXPECT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  return future.get();
}

class LocalPushMessagingTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs out of each other's token file.
    dir_ = fs::temp_directory_path() /
           ("matka-push-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// One install keeps one token: a second start reads the same value from its owner-only file.
TEST_F(LocalPushMessagingTest, TokenSurvivesARestart) {
  std::string first;
  {
    // The inner scope destroys the first object before the second opens the same file, as a
    // restart would.
    LocalPushMessaging push(dir_ / "push_token", PushMode::kLocal);
    EXPECT_EQ(Check(push).status, PushDependencyStatus::kAvailable);
    PushToken token = FetchToken(push);
    ASSERT_TRUE(token.ok) << token.error;
    first = token.token;
  }
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(fs::status(dir_ / "push_token").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  LocalPushMessaging again(dir_ / "push_token", PushMode::kLocal);
  EXPECT_EQ(FetchToken(again).token, first);
}

// With push off the check answers unavailable and no token is made.
TEST_F(LocalPushMessagingTest, OffAnswersUnavailableAndMakesNoToken) {
  LocalPushMessaging push(dir_ / "push_token", PushMode::kOff);
  const PushCheck check = Check(push);
  EXPECT_TRUE(check.completed);
  EXPECT_STREQ(PushStatusName(check.status), "UnavailableDisabled");
  EXPECT_FALSE(FetchToken(push).ok);
  // Checked after FetchToken, so the refused request is also shown to leave no file.
  EXPECT_FALSE(fs::exists(dir_ / "push_token"));
}

}  // namespace
}  // namespace platform
