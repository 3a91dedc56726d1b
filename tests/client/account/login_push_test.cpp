#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "client/account/firebase_notification.h"
#include "client/account/notification_permission_checker.h"
#include "platform/device/notification_permission.h"
#include "platform/device/url_opener.h"
#include "platform/runtime/main_thread_dispatcher.h"
#include "tests/client/account/login_fixture.h"

namespace client {
namespace {

using platform::PushDependencyStatus;

using LoginPushTest = LoginTest;

// The set-up logs its steps in order and only finishes on the UI thread, in the frame
// after the check completed on a worker thread.
TEST_F(LoginPushTest, SetUpFinishesOnTheUiThreadAfterTheCheck) {
  push.HoldCompletions();
  Open();
  EXPECT_TRUE(Logged("Starting Firebase initialization..."));
  EXPECT_TRUE(platform::MainThreadDispatcher::Exists());
  push.RunHeldOnWorker();
  EXPECT_FALSE(login->firebaseInitialized());
  f.loop.Tick(0);
  EXPECT_TRUE(login->firebaseInitialized());
  EXPECT_TRUE(Logged("Initializing Firebase..."));
  EXPECT_TRUE(Logged("Firebase initialized successfully!"));

  // Subscribed: events are logged, the token itself never.
  push.RaiseToken("refreshed-push-token-7");
  push.RaiseMessage({{{"title", "Results"}, {"body", "Kalyan open 123"}}});
  EXPECT_TRUE(Logged("Received Registration Token"));
  EXPECT_FALSE(Logged("refreshed-push-token-7"));
  EXPECT_TRUE(
      Logged(R"(Received Firebase message: {"title": "Results", "body": "Kalyan open 123"})"));
}

// Without available dependencies the error is logged, the flag stays false, and the
// password sign-in still goes out.
TEST_F(LoginPushTest, UnavailableDependenciesLeaveSignInWorking) {
  struct Case {
    const char* name;
    PushDependencyStatus status;
    const char* failure;  // the check itself fails
    const char* logged;
  } cases[] = {
      {"disabled", PushDependencyStatus::kUnavailableDisabled, nullptr,
       "Firebase dependencies not available: UnavailableDisabled"},
      {"update required", PushDependencyStatus::kUnavailableUpdateRequired, nullptr,
       "Firebase dependencies not available: UnavailableUpdaterequired"},
      {"check failed", PushDependencyStatus::kAvailable, "play services timed out",
       "Dependency check failed: play services timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessPushMessaging push(c.status, "unused-push-token");
    LoginHarness t;
    if (c.failure != nullptr)
      push.FailDependencyCheck(c.failure);
    t.push_client = &push;
    t.OpenSignInPanel();
    EXPECT_TRUE(t.Logged(c.logged));
    EXPECT_FALSE(t.login->firebaseInitialized());
    t.AnswerCaptcha();
    Type(t.w.UsermobileLogin, "9876543210");
    Type(t.w.PasswordLogin, "hunter22");
    Tap(t.w.LoginWithPassword);
    EXPECT_EQ(t.f.http.sent().size(), 1u);
  }
}

// A set-up completion that arrives after the screen closed is dropped.
TEST_F(LoginPushTest, CompletionAfterTheScreenClosedIsDropped) {
  push.HoldCompletions();
  Open();
  f.screens.Load("Lobby");
  f.loop.Tick(0);
  push.RunHeldOnWorker();
  f.loop.Tick(0);
  EXPECT_FALSE(Logged("Initializing Firebase..."));
}

// Two actions enqueued from a worker thread before a frame both run in that frame, in
// the order they were enqueued.
TEST(MainThreadDispatcherFromWorkerTest, TwoActionsRunInOrderInOneFrame) {
  ClientFixture f;
  std::vector<int> ran;
  std::thread worker([&ran] {
    platform::MainThreadDispatcher::EnqueueToMainThread([&ran] { ran.push_back(1); });
    platform::MainThreadDispatcher::EnqueueToMainThread([&ran] { ran.push_back(2); });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  f.loop.Tick(0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// FirebaseNotification listens without any check; the permission check opens the app's
// settings page only when notifications are off.
TEST_F(LoginPushTest, NotificationComponentsLogAndOpenSettingsWhenDisabled) {
  struct Case {
    const char* name;
    bool enabled;
    const char* logged;
    std::vector<std::string> opened;
  } cases[] = {
      {"enabled", true, "Notifications are already enabled.", {}},
      {"disabled",
       false,
       "Notifications are disabled. Showing popup to enable.",
       {"package:in.matka.client"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    platform::FixedNotificationPermission permission(c.enabled, "in.matka.client");
    platform::RecordingUrlOpener opener;
    t.f.screens.Register("Checks", [&](platform::ui::Screen& screen) {
      screen.Attach<FirebaseNotification>(&t.push);
      screen.Attach<NotificationPermissionChecker>(&permission, &opener);
    });
    t.f.screens.Load("Checks");
    EXPECT_TRUE(t.Logged(c.logged));
    EXPECT_EQ(opener.opened(), c.opened);
    t.push.RaiseMessage({{{"title", "Hi"}}});
    EXPECT_TRUE(t.Logged("Received a new message from FCM!"));
    t.f.screens.Load("Lobby");
    t.f.loop.Tick(0);
  }
}

}  // namespace
}  // namespace client
