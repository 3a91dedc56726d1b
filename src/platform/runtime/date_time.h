// Date and time values and the text forms the app reads and writes: the round-trip ISO 8601
// form stored with the sign-in token, lenient time-of-day texts of the market list, and
// differences in seconds. Plain functions of values, so they work the same under the system
// clock and the manual one.
//
//   LocalDateTime now = clock.LocalNow();
//   std::optional<LocalDateTime> opens = TimeOnDate("09:30", now);
//
// Threads: any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace platform {

// 100-nanosecond units: the resolution of the seven fractional digits.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// `seconds` rounded to the nearest 100 ns.
Ticks SecondsToTicks(double seconds);

// A point in time together with the local UTC offset in force at that point.
struct LocalDateTime {
  std::chrono::sys_time<Ticks> utc;
  std::chrono::seconds utc_offset{0};
  bool operator==(const LocalDateTime&) const = default;
};

// The time of day `text` names, as time since midnight, or why the text is not one.
struct ParsedTimeOfDay {
  bool ok = false;
  Ticks since_midnight{0};
  std::string error;  // empty when ok
};

// "2024-05-01T10:20:30.1234567+05:30"; a zero offset is written "+00:00".
std::string FormatIso8601(const LocalDateTime& time);

// Reads the form above with 0 to 7 fractional digits and an offset "Z", "+HH:MM" or
// "-HH:MM". A text without an offset, or with a field out of range, gives nullopt.
std::optional<LocalDateTime> ParseIso8601(std::string_view text);

// Accepts "9:30", "09:30", "21:05", "09:30:15", "09:30:15.5" and a trailing "AM"/"PM"
// ("9:30 PM", "9:30pm"), with surrounding spaces; hours 0-23, or 1-12 with AM/PM.
ParsedTimeOfDay ParseTimeOfDay(std::string_view text);

// `text` read by ParseTimeOfDay and placed on the local date of `today`, with its offset.
std::optional<LocalDateTime> TimeOnDate(std::string_view text, const LocalDateTime& today);

// Whether the time of day `text`, placed on the date of `now`, is later than `now`; a text
// that does not read as a time of day never is.
bool IsLaterToday(std::string_view text, const LocalDateTime& now);

// Time elapsed since local midnight of `time`.
Ticks LocalTimeOfDay(const LocalDateTime& time);

// `to` minus `from` in seconds (negative when `to` is earlier).
double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);

// The local point `seconds` after `time` (same offset).
LocalDateTime AddSeconds(const LocalDateTime& time, double seconds);

}  // namespace platform
