/*
 * Keeps time as a nanosecond offset added to the system clock, and converts between Unix seconds
 * and local date fields. StartingAt parses text into fields, turns them into Unix seconds through
 * a temporary clock that lends only its zone, and builds the result from that moment. Conversions
 * both ways use the fixed UTC offset when there is one, else the machine's zone through the C
 * library. Only the time offset is atomic; the zone is a plain member that assignment overwrites.
 */
#include "server/core/server_clock.h"

#include <cstdio>
#include <ctime>

namespace server {
namespace {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;
using std::chrono::system_clock;

// Days since 1970-01-01 for a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March so that a leap day comes last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are lowered by 399 first: y = -1 gives era
  // -1 and year 399 of that era.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days before the month, counted from March as 0: April is 1, and (153 + 2) / 5 = 31, the length
  // of March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01,
  // which therefore yields 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

LocalDateTime FromTm(const std::tm& tm) {
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

// Moves pos only when all the digits are there; on failure out may already hold part of the
// number.
bool ReadNumber(std::string_view text, size_t& pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  out = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += digits;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

ServerClock::ServerClock() = default;

// The distance from real time is measured once here, so the clock then runs at the system clock's
// speed.
ServerClock::ServerClock(TimePoint start, std::optional<int> utc_offset_minutes)
    : offset_ns_(duration_cast<nanoseconds>(start - system_clock::now()).count()),
      utc_offset_minutes_(utc_offset_minutes) {}

// An atomic cannot be copied, so the offset is loaded by hand; the copy advances independently
// afterwards.
ServerClock::ServerClock(const ServerClock& other)
    : offset_ns_(other.offset_ns_.load()), utc_offset_minutes_(other.utc_offset_minutes_) {}

ServerClock& ServerClock::operator=(const ServerClock& other) {
  offset_ns_ = other.offset_ns_.load();
  utc_offset_minutes_ = other.utc_offset_minutes_;
  return *this;
}

Result<ServerClock> ServerClock::StartingAt(std::string_view text) {
  Error bad{"Invalid time \"" + std::string(text) +
                "\": expected ISO 8601 such as 2026-12-22T10:00:00+05:30",
            ""};
  LocalDateTime local;
  size_t pos = 0;
  if (!ReadNumber(text, pos, 4, local.year) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, 2, local.month) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, 2, local.day) ||
      !(Expect(text, pos, 'T') || Expect(text, pos, ' ')) ||
      !ReadNumber(text, pos, 2, local.hour) || !Expect(text, pos, ':') ||
      !ReadNumber(text, pos, 2, local.minute)) {
    return bad;
  }
  // Seconds may be left out and then stay 0, but a colon here must be followed by two digits.
  if (pos < text.size() && text[pos] == ':' &&
      !(Expect(text, pos, ':') && ReadNumber(text, pos, 2, local.second))) {
    return bad;
  }
  // The fraction needs at least one digit and is then dropped: 10:00:00.9 starts at 10:00:00.
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos, ++digits;
    if (digits == 0) return bad;
  }
  if (local.month < 1 || local.month > 12 || local.day < 1 || local.day > 31 ||
      local.hour > 23 || local.minute > 59 || local.second > 60) {
    return bad;
  }
  // Stays empty when the text names no zone, which selects the machine's zone.
  std::optional<int> offset;
  if (pos < text.size()) {
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
      offset = 0;
    } else if (text[pos] == '+' || text[pos] == '-') {
      int sign = text[pos] == '-' ? -1 : 1;
      ++pos;
      int hours = 0;
      int minutes = 0;
      if (!ReadNumber(text, pos, 2, hours)) return bad;
      // The result is ignored because the colon is optional: +05:30 and +0530 both give 330.
      Expect(text, pos, ':');
      if (!ReadNumber(text, pos, 2, minutes) || pos != text.size() || hours > 14 ||
          minutes > 59) {
        return bad;
      }
      // The sign covers the minutes too, so -03:30 is -210.
      offset = sign * (hours * 60 + minutes);
    } else {
      return bad;
    }
  }
  // The start time given here does not matter, since UnixFromLocal reads only the zone.
  ServerClock zone_only(system_clock::now(), offset);
  int64_t unix_seconds = zone_only.UnixFromLocal(local);
  return ServerClock(system_clock::from_time_t(static_cast<std::time_t>(unix_seconds)), offset);
}

TimePoint ServerClock::Now() const {
  return system_clock::now() + duration_cast<system_clock::duration>(nanoseconds(offset_ns_.load()));
}

int64_t ServerClock::NowUnixSeconds() const {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void ServerClock::Advance(std::chrono::seconds by) {
  // A single atomic addition, so concurrent advances add up and none is lost.
  offset_ns_ += duration_cast<nanoseconds>(by).count();
}

LocalDateTime ServerClock::ToLocal(TimePoint when) const {
  return ToLocalUnix(
      std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count());
}

LocalDateTime ServerClock::ToLocalUnix(int64_t unix_seconds) const {
  std::tm tm{};
  if (utc_offset_minutes_) {
    // Shifting first and then reading the result as UTC gives local fields: 0 at +05:30 becomes
    // 19800, shown as 05:30.
    std::time_t shifted = static_cast<std::time_t>(unix_seconds + *utc_offset_minutes_ * 60);
    gmtime_r(&shifted, &tm);
  } else {
    std::time_t t = static_cast<std::time_t>(unix_seconds);
    localtime_r(&t, &tm);
  }
  return FromTm(tm);
}

int64_t ServerClock::UnixFromLocal(const LocalDateTime& local) const {
  int64_t as_utc = DaysFromCivil(local.year, static_cast<unsigned>(local.month),
                                 static_cast<unsigned>(local.day)) *
                       86400 +
                   local.hour * 3600 + local.minute * 60 + local.second;
  // The fields were counted as if they were UTC, so the offset comes off: 10:00 at +05:30 is 04:30
  // UTC.
  if (utc_offset_minutes_) return as_utc - *utc_offset_minutes_ * 60;
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  // A negative value makes mktime work out for itself whether daylight saving applies on that
  // date.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&tm));
}

std::string ServerClock::FormatLocal(int64_t unix_seconds) const {
  LocalDateTime t = ToLocalUnix(unix_seconds);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

}  // namespace server
