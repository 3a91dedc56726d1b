#include "platform/runtime/date_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/manual_clock.h"

namespace platform {
namespace {

LocalDateTime At(std::string_view iso) {
  std::optional<LocalDateTime> time = ParseIso8601(iso);
  EXPECT_TRUE(time.has_value()) << iso;
  return time.value_or(LocalDateTime{});
}

struct IsoCase {
  std::string name;
  std::string input;
  std::optional<std::string> expected;  // formatted again; nullopt when refused
};

// Stored texts read back and written out again; the written form always has seven
// fractional digits and a "+HH:MM" offset.
TEST(DateTimeTest, Iso8601TextsRoundTrip) {
  const std::vector<IsoCase> cases = {
      {"full form", "2024-05-01T10:20:30.1234567+05:30", "2024-05-01T10:20:30.1234567+05:30"},
      {"utc as Z", "2024-05-01T10:20:30Z", "2024-05-01T10:20:30.0000000+00:00"},
      {"utc as offset", "2024-05-01T10:20:30.5+00:00", "2024-05-01T10:20:30.5000000+00:00"},
      {"negative offset", "2023-12-31T23:59:59.0000001-03:30", "2023-12-31T23:59:59.0000001-03:30"},
      {"leap day", "2024-02-29T00:00:00+05:30", "2024-02-29T00:00:00.0000000+05:30"},
      {"no offset", "2024-05-01T10:20:30.1234567", std::nullopt},
      {"eight fractional digits", "2024-05-01T10:20:30.12345678+05:30", std::nullopt},
      {"no day 30 in february", "2023-02-30T10:20:30+05:30", std::nullopt},
      {"hour 24", "2024-05-01T24:00:00+05:30", std::nullopt},
      {"trailing text", "2024-05-01T10:20:30+05:30 ", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const IsoCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<LocalDateTime> parsed = ParseIso8601(c.input);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
      EXPECT_EQ(FormatIso8601(*parsed), *c.expected);
    }
  }
}

// The offset is part of the point in time: the same instant written in two zones is equal,
// and a day of difference is exactly 86400 seconds.
TEST(DateTimeTest, OffsetsAndDifferencesCountRealTime) {
  EXPECT_EQ(At("2024-05-01T10:20:30+05:30").utc, At("2024-05-01T04:50:30Z").utc);
  EXPECT_DOUBLE_EQ(SecondsBetween(At("2024-05-01T10:00:00+05:30"), At("2024-05-02T10:00:00+05:30")),
                   86400);
  EXPECT_DOUBLE_EQ(SecondsBetween(At("2024-05-01T10:00:00+05:30"), At("2024-05-01T09:59:00+05:30")),
                   -60);
  EXPECT_DOUBLE_EQ(SecondsBetween(At("2024-05-01T05:30:00+05:30"), At("2024-05-01T00:00:00Z")), 0);
}

struct TimeOfDayCase {
  std::string name;
  std::string input;
  std::optional<int> expected_seconds;  // since midnight; nullopt when unreadable
};

// Lenient time-of-day texts; unreadable ones come with a reason.
TEST(DateTimeTest, TimeOfDayIsReadLeniently) {
  const std::vector<TimeOfDayCase> cases = {
      {"two-digit hour", "09:30", 9 * 3600 + 30 * 60},
      {"one-digit hour", "9:30", 9 * 3600 + 30 * 60},
      {"evening", "21:05", 21 * 3600 + 5 * 60},
      {"with seconds", "09:30:15", 9 * 3600 + 30 * 60 + 15},
      {"pm", "9:30 PM", 21 * 3600 + 30 * 60},
      {"lower-case am without space", "9:30am", 9 * 3600 + 30 * 60},
      {"noon", "12:00 PM", 12 * 3600},
      {"midnight", "12:00 AM", 0},
      {"surrounding spaces", "  23:59 ", 23 * 3600 + 59 * 60},
      {"start of day", "00:00", 0},
      {"hour 24", "24:00", std::nullopt},
      {"minute 60", "10:60", std::nullopt},
      {"13 pm", "13:00 PM", std::nullopt},
      {"no minutes", "9", std::nullopt},
      {"words", "abc", std::nullopt},
      {"empty", "", std::nullopt},
      {"trailing text", "09:30 x", std::nullopt},
  };
  for (const TimeOfDayCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedTimeOfDay parsed = ParseTimeOfDay(c.input);
    ASSERT_EQ(parsed.ok, c.expected_seconds.has_value()) << parsed.error;
    if (parsed.ok) {
      EXPECT_EQ(parsed.since_midnight, std::chrono::seconds(*c.expected_seconds));
      EXPECT_TRUE(parsed.error.empty());
    } else {
      EXPECT_FALSE(parsed.error.empty());
    }
  }
}

// A time of day lands on today's local date, also when the UTC date is still yesterday.
TEST(DateTimeTest, TimeOfDayIsPlacedOnTheLocalDate) {
  LocalDateTime early = At("2024-05-01T01:00:00+05:30");  // 2024-04-30 in UTC
  std::optional<LocalDateTime> opens = TimeOnDate("9:30 PM", early);
  ASSERT_TRUE(opens.has_value());
  EXPECT_EQ(FormatIso8601(*opens), "2024-05-01T21:30:00.0000000+05:30");
  EXPECT_EQ(LocalTimeOfDay(early), std::chrono::hours(1));
  EXPECT_FALSE(TimeOnDate("25:00", early).has_value());
}

// The manual clock moves wall clock and uptime together; setting the wall clock leaves the
// uptime alone.
TEST(DateTimeTest, ManualClockAdvancesWallClockAndUptime) {
  ManualClock clock(At("2024-05-01T23:59:30+05:30"));
  clock.Advance(45.5);
  EXPECT_EQ(FormatIso8601(clock.LocalNow()), "2024-05-02T00:00:15.5000000+05:30");
  EXPECT_DOUBLE_EQ(clock.UptimeSeconds(), 45.5);
  clock.SetLocalNow(At("2024-05-01T09:00:00+05:30"));
  EXPECT_DOUBLE_EQ(clock.UptimeSeconds(), 45.5);
  EXPECT_EQ(FormatIso8601(clock.LocalNow()), "2024-05-01T09:00:00.0000000+05:30");
}

}  // namespace
}  // namespace platform
