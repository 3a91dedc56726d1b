/*
 * Drives a real client app through JSON command lines and compares the JSON answers as text. The
 * fixture builds a driver whose app runs on a scripted network, a manual clock and a push service
 * that can hold its completions. Each test sends commands through Handle, and some also look at
 * the clock, the frame loop or the push service directly. The tests cover refusals, number ranges,
 * virtual time, settling and stored preferences.
 */
#include "desktop/driver.h"

#include <gtest/gtest.h>

#include "platform/device/headless_push_messaging.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/screen.h"
#include "tests/support/scripted_http_client.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

// The driver over a client on a scripted network and a virtual clock, without a renderer.
class DriverTest : public testing::Test {
 protected:
  DriverTest()
      : clock_(*platform::ParseIso8601("2026-03-01T10:00:00+05:30")),
        recording_(http_, "http://127.0.0.1:1/api/", sent_) {
    DriverServices services;
    // Each call builds a new client over the same prefs file, clock, network and push service, so
    // these outlive a single app.
    services.make_app = [this] {
      return std::make_unique<screens::ClientApp>(
          client::ServiceUrls{"http://127.0.0.1:1/api/", "http://127.0.0.1:1/images/",
                              "https://wa.me/"},
          dir_.FilePath("prefs.json"), clock_, recording_,
          screens::DeviceServices{.push_messaging = &push_});
    };
    services.manual_clock = &clock_;
    services.time = TimeSource::kVirtual;
    // Replies come from the script inside this process, so there is nothing to sleep for.
    services.wait_for_network = [](std::chrono::milliseconds) {};
    // A push call finishes on a worker thread, outside the HTTP client, so the driver needs this
    // separate test to know that one is still out. The settle test depends on it.
    services.device_calls_pending = [this] { return push_.HasPendingCalls(); };
    services.log = log_;
    // This is the list handed to recording_, so the driver reads the requests recorded there.
    services.requests = &sent_;
    driver_ = std::make_unique<Driver>(std::move(services));
  }

  // Declaration order matters. http_ and sent_ must be constructed before recording_, which takes
  // both, and driver_ comes last so that it and its app are destroyed before the services they
  // point to.
  platform::TempDir dir_;
  platform::HeadlessPushMessaging push_{platform::PushDependencyStatus::kAvailable, "push-token"};
  platform::ManualClock clock_;
  test_support::ScriptedHttpClient http_;
  std::vector<platform::SentRequest> sent_;
  platform::RecordingHttpClient recording_;
  std::shared_ptr<platform::MemorySink> log_ = std::make_shared<platform::MemorySink>();
  std::unique_ptr<Driver> driver_;
};

// Malformed or impossible commands are refused with a reason and change nothing.
TEST_F(DriverTest, RefusesBadCommandsWithAReason) {
  struct Case {
    const char* name;
    const char* command;
    const char* answer;
  } cases[] = {
      {"not json", "hello", R"({"ok":false,"error":"not a JSON object"})"},
      {"no cmd", R"({"path":"x"})", R"({"ok":false,"error":"missing \"cmd\""})"},
      {"unknown", R"({"cmd":"jump"})", R"({"ok":false,"error":"unknown command \"jump\""})"},
      {"no path", R"({"cmd":"get"})", R"({"ok":false,"error":"missing \"path\""})"},
      {"no node", R"({"cmd":"tap","path":"Nowhere"})", R"({"ok":false,"error":"no node at \"Nowhere\""})"},
      {"wrong kind", R"({"cmd":"type","path":"MessageText","text":"1"})",
       R"({"ok":false,"error":"\"MessageText\" is a Label, not a TextField"})"},
      {"hidden field", R"({"cmd":"set","path":"UsermobileLogin","text":"1"})",
       R"({"ok":false,"error":"set refused: not shown"})"},
      {"negative advance", R"({"cmd":"advance","seconds":-1})",
       R"({"ok":false,"error":"\"seconds\" must be a number >= 0"})"},
      {"bad pref type", R"({"cmd":"prefs-set","key":"k","type":"bool","value":1})",
       R"({"ok":false,"error":"\"type\" must be string, int or float"})"},
      {"int out of range", R"({"cmd":"prefs-set","key":"k","type":"int","value":3000000000})",
       R"({"ok":false,"error":"\"value\" must be a 32-bit integer"})"},
      {"no renderer", R"({"cmd":"screenshot","file":"/tmp/x.png"})",
       R"({"ok":false,"error":"no renderer in this program"})"},
  };
  // Whole answers are compared, so a change in key order, spacing or wording fails here. One
  // driver takes the entire table, so each command also runs after the refusals before it.
  for (const Case& c : cases) EXPECT_EQ(driver_->Handle(c.command), c.answer) << c.name;
}

// A number beyond what its field can hold is refused, never converted.
TEST_F(DriverTest, RefusesNumbersOutOfTheirRange) {
  // The select commands need a real drop-down to reach their index check; with two options, index
  // 1 is valid and is used after the table.
  driver_->app().host().current()->Add<platform::ui::Dropdown>("Pick").SetOptions({"a", "b"});
  // Each number lies outside its target: 3e9 is above 2147483647, -2147483649 is one below the
  // 32-bit minimum, 1e20 exceeds any 64-bit integer, and 1e39 is above the float maximum of about
  // 3.4e38. Waits are capped at 86400 seconds, one day.
  struct Case {
    const char* command;
    const char* answer;
  } cases[] = {
      {R"({"cmd":"select","path":"Pick","index":3e9})",
       R"({"ok":false,"error":"\"index\" must be a 32-bit integer"})"},
      {R"({"cmd":"select","path":"Pick","index":-2147483649})",
       R"({"ok":false,"error":"\"index\" must be a 32-bit integer"})"},
      {R"({"cmd":"log","since":1e20})", R"({"ok":false,"error":"\"since\" is out of range"})"},
      {R"({"cmd":"prefs-set","key":"k","type":"float","value":1e39})",
       R"({"ok":false,"error":"\"value\" is out of the float range"})"},
      {R"({"cmd":"advance","seconds":1e20})",
       R"({"ok":false,"error":"\"seconds\" must be at most 86400"})"},
      {R"({"cmd":"settle","timeout":1e300})",
       R"({"ok":false,"error":"\"timeout\" must be at most 86400"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(driver_->Handle(c.command), c.answer) << c.command;
  EXPECT_EQ(driver_->Handle(R"({"cmd":"select","path":"Pick","index":1})"), R"({"ok":true})");
  // The empty result shows that the refused float write stored nothing under its key.
  EXPECT_EQ(driver_->Handle(R"({"cmd":"prefs"})"), R"({"ok":true,"prefs":{}})");
}

// Virtual time moves the wall clock and the frame time by exactly what was asked.
TEST_F(DriverTest, AdvanceMovesEveryClockTogether) {
  const platform::LocalDateTime start = clock_.LocalNow();
  // Frame time is compared as a difference, so the test does not depend on what the loop has
  // already counted.
  const double frame_time = driver_->app().loop().FrameTime();
  EXPECT_EQ(driver_->Handle(R"({"cmd":"advance","seconds":2.5})"), R"({"ok":true})");
  EXPECT_DOUBLE_EQ(platform::SecondsBetween(start, clock_.LocalNow()), 2.5);
  EXPECT_DOUBLE_EQ(driver_->app().loop().FrameTime() - frame_time, 2.5);
}

// Settle waits for a push call still out on its worker, and then for the work its callback
// queued for the UI thread.
TEST_F(DriverTest, SettleWaitsForDeviceCalls) {
  // Holding must start before the restart, or the new app's dependency check could complete before
  // the test sees it pending.
  push_.HoldCompletions();
  EXPECT_EQ(driver_->Handle(R"({"cmd":"restart"})"), R"({"ok":true})");
  ASSERT_EQ(push_.held_count(), 1u);  // the Login screen's dependency check
  // With a zero timeout and the call still held, settle has to report failure rather than wait.
  EXPECT_EQ(driver_->Handle(R"({"cmd":"settle","timeout":0})"),
            R"({"ok":false,"error":"not settled within 0.000000 s"})");
  // This runs the held callback on a worker, which leaves its follow-up work queued for the UI
  // thread. The next settle must finish that work even with a zero timeout.
  push_.RunHeldOnWorker();
  EXPECT_EQ(driver_->Handle(R"({"cmd":"settle","timeout":0})"), R"({"ok":true})");
}

// Values written by prefs-set read back with their types; the sign-in token is masked.
TEST_F(DriverTest, PrefsRoundTripWithTheTokenMasked) {
  // 2.5 has an exact binary form, so it prints back unchanged after being stored as a float.
  for (const char* command :
       {R"({"cmd":"prefs-set","key":"Token","type":"string","value":"secret-token-1"})",
        R"({"cmd":"prefs-set","key":"start","type":"int","value":5})",
        R"({"cmd":"prefs-set","key":"Depostielimit","type":"float","value":2.5})"}) {
    EXPECT_EQ(driver_->Handle(command), R"({"ok":true})") << command;
  }
  // Keys come back in byte order, not in the order written: capitals sort before lowercase, so
  // "Token" precedes "start". The token keeps its type but its value is shown as three asterisks.
  EXPECT_EQ(driver_->Handle(R"({"cmd":"prefs"})"),
            R"({"ok":true,"prefs":{"Depostielimit":{"type":"float","value":2.5},)"
            R"("Token":{"type":"string","value":"***"},"start":{"type":"int","value":5}}})");
}

}  // namespace
}  // namespace desktop
