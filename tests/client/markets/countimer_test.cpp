#include "client/markets/countimer.h"

#include <gtest/gtest.h>

#include "platform/runtime/date_time.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::Label;

class CountimerTest : public ::testing::Test {
 protected:
  // Starts the countdowns of `times` so that they first read at `first_tick` (2 s later).
  void StartAt(const std::string& times, const char* first_tick) {
    f_.clock.SetLocalNow(platform::AddSeconds(*platform::ParseIso8601(first_tick), -2));
    my_text_.SetText(times);
    timer_ = std::make_unique<Countimer>(f_.loop, f_.clock, &my_text_, &startt_, &end_);
    timer_->Start();
    f_.Advance(2);
  }

  LobbyFixture f_;
  Label my_text_{"time"};
  Label startt_{"Startt", "--"};
  Label end_{"End", "--"};
  std::unique_ptr<Countimer> timer_;
};

// Remaining time drops fractions of a second and is green while it runs.
TEST_F(CountimerTest, ShowsRemainingTimeInGreen) {
  StartAt("11:05 - 12:00", "2026-05-01T09:59:50.3+05:30");
  EXPECT_EQ(startt_.text(), "01:05:09");
  EXPECT_EQ(startt_.color(), Countimer::kRunning);
  EXPECT_EQ(end_.text(), "02:00:09");
  f_.Advance(1);
  EXPECT_EQ(startt_.text(), "01:05:08");
}

// At the second the countdown reaches zero it turns black and logs once; it then stops.
TEST_F(CountimerTest, ZeroTurnsBlackAndLogsOnce) {
  StartAt("10:00 - 12:00", "2026-05-01T09:59:57+05:30");
  EXPECT_EQ(startt_.text(), "00:00:03");
  f_.Advance(3);
  EXPECT_EQ(startt_.text(), "00:00:00");
  EXPECT_EQ(startt_.color(), Countimer::kFinished);
  EXPECT_EQ(f_.CountLogged("Timer expired."), 1);
  f_.Advance(5);
  EXPECT_EQ(f_.CountLogged("Timer expired."), 1);
  EXPECT_EQ(end_.color(), Countimer::kRunning);
}

// An open time already passed shows black zeros at once, without "Timer expired.".
TEST_F(CountimerTest, PassedTimeIsBlackAtOnceWithoutExpiry) {
  StartAt("09:30 - 21:00", "2026-05-01T10:00:00+05:30");
  EXPECT_EQ(startt_.text(), "00:00:00");
  EXPECT_EQ(startt_.color(), Countimer::kFinished);
  EXPECT_EQ(end_.text(), "11:00:00");
  EXPECT_EQ(f_.CountLogged("Timer expired."), 0);
}

// Unreadable or short texts start no countdown for that time; the other one still runs; a
// missing time text starts none.
TEST_F(CountimerTest, BadTimeTexts) {
  struct Case {
    const char* name;
    const char* times;
    const char* startt;
    const char* end;
  } cases[] = {
      {"open unreadable", "ab:cd - 12:00", "--", "02:00:00"},
      {"too short", "11:00 - 12", "--", "--"},
  };
  for (const Case& c : cases) {
    startt_.SetText("--");
    end_.SetText("--");
    StartAt(c.times, "2026-05-01T10:00:00+05:30");
    EXPECT_EQ(startt_.text(), c.startt) << c.name;
    EXPECT_EQ(end_.text(), c.end) << c.name;
  }
  EXPECT_EQ(f_.CountLogged("Invalid time format: " + platform::ParseTimeOfDay("ab:cd").error), 1);

  // A row without its time text warns and leaves both countdown texts as they were.
  startt_.SetText("--");
  Countimer unassigned(f_.loop, f_.clock, nullptr, &startt_, &end_);
  unassigned.Start();
  f_.Advance(3);
  EXPECT_EQ(f_.CountLogged("myText is not assigned!"), 1);
  EXPECT_EQ(startt_.text(), "--");
}

// A changed device clock shows at the next tick.
TEST_F(CountimerTest, ClockChangeShowsAtNextTick) {
  StartAt("11:00 - 12:00", "2026-05-01T10:00:00+05:30");
  EXPECT_EQ(startt_.text(), "01:00:00");
  f_.clock.SetLocalNow(*platform::ParseIso8601("2026-05-01T10:30:00+05:30"));
  f_.Advance(1);
  EXPECT_EQ(startt_.text(), "00:29:59");
}

}  // namespace
}  // namespace client
