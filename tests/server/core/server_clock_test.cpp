#include "server/core/server_clock.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// --now fixes both the moment and the local zone used for market times.
TEST(ServerClockTest, StartsAtGivenMomentInItsZone) {
  Result<ServerClock> clock = ServerClock::StartingAt("2026-12-22T10:05:30+05:30");
  ASSERT_TRUE(clock.ok());
  EXPECT_NEAR(static_cast<double>(clock->NowUnixSeconds()), 1797914130.0, 2.0);
  LocalDateTime local = clock->LocalNow();
  EXPECT_EQ(local.hour, 10);
  EXPECT_EQ(local.minute, 5);
  EXPECT_EQ(local.weekday, 2);  // a Tuesday
  clock->Advance(std::chrono::hours(14));
  EXPECT_EQ(clock->LocalNow().day, 23);
  EXPECT_EQ(clock->FormatLocal(1797914130), "2026-12-22 10:05:30");
}

// Malformed start times are refused with a reason.
TEST(ServerClockTest, RefusesMalformedTimes) {
  for (const char* text : {"", "2026-12-22", "2026-13-01T00:00", "2026-12-22T10:00+5",
                           "2026-12-22T25:00:00Z", "2026-12-22T10:00:00Zjunk"}) {
    EXPECT_FALSE(ServerClock::StartingAt(text).ok()) << text;
  }
  EXPECT_TRUE(ServerClock::StartingAt("2026-12-22T10:00:00.1234567Z").ok());
  EXPECT_TRUE(ServerClock::StartingAt("2026-12-22T10:00").ok());
}

}  // namespace
}  // namespace server
