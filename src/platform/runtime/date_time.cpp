/*
 * Converts between text and points in time kept as UTC plus a local offset. Both parsers walk the
 * text once through a Reader, stop at the first mismatch, and check the date and clock ranges
 * after the shape has matched. Adding the offset to UTC gives local fields, and subtracting it
 * turns a local reading back into UTC, while comparisons and differences use UTC alone.
 * IsLaterToday builds on TimeOnDate, which builds on ParseTimeOfDay, so they accept the same
 * texts.
 */
#include "platform/runtime/date_time.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;

constexpr int kFractionDigits = 7;

// A left-to-right reader over a text; every Read returns false and leaves the position
// where it failed when the text does not continue as asked.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  bool Skip(char c) {
    if (Peek() != c)
      return false;
    ++pos_;
    return true;
  }
  void SkipSpaces() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
  }
  // Between `min` and `max` decimal digits; `count` receives how many were read.
  bool ReadDigits(int min, int max, int* value, int* count = nullptr) {
    int n = 0;
    int v = 0;
    // Peek gives '\0' at the end, which is no digit, so the loop stops there. Callers ask for at
    // most seven digits, which keeps the value within an int.
    while (n < max && std::isdigit(static_cast<unsigned char>(Peek()))) {
      v = v * 10 + (text_[pos_] - '0');
      ++pos_;
      ++n;
    }
    if (n < min)
      return false;
    *value = v;
    if (count)
      *count = n;
    return true;
  }
  // The fraction after a '.', as 100 ns units; nothing is read when no '.' follows.
  bool ReadFraction(Ticks* fraction) {
    *fraction = Ticks{0};
    if (!Skip('.'))
      return true;
    int value = 0;
    int count = 0;
    if (!ReadDigits(1, kFractionDigits, &value, &count))
      return false;
    // Pads to seven digits so the number counts ticks: ".5" reads as 5 with count 1, and six
    // multiplications make it 5,000,000 ticks, half a second.
    for (int i = count; i < kFractionDigits; ++i)
      value *= 10;
    *fraction = Ticks{value};
    return true;
  }
  // Case-insensitive "AM" or "PM"; `pm` tells which.
  bool ReadMeridiem(bool* pm) {
    // The position never passes the end, so this subtraction cannot wrap around.
    if (text_.size() - pos_ < 2)
      return false;
    char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
    char second = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_ + 1])));
    if ((first != 'A' && first != 'P') || second != 'M')
      return false;
    *pm = first == 'P';
    pos_ += 2;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The calendar day at the local offset, which may differ from the UTC day: 20:00 UTC on May 1 at
// +05:30 is 01:30 on May 2.
sys_days LocalDate(const LocalDateTime& time) {
  return floor<days>(time.utc + time.utc_offset);
}

}  // namespace

std::string FormatIso8601(const LocalDateTime& time) {
  auto local = time.utc + time.utc_offset;
  // floor rounds down before 1970 too, where a truncating cast would pick the following day and
  // make the time within the day negative.
  sys_days date = floor<days>(local);
  std::chrono::year_month_day ymd(date);
  Ticks in_day = local - date;
  auto h = floor<hours>(in_day);
  auto m = floor<minutes>(in_day - h);
  auto s = floor<seconds>(in_day - h - m);
  Ticks fraction = in_day - h - m - s;

  long long offset_minutes = time.utc_offset.count() / 60;
  // The sign is taken before the absolute value, so -330 minutes prints as "-05:30" and not with a
  // minus in both fields.
  char sign = offset_minutes < 0 ? '-' : '+';
  offset_minutes = std::llabs(offset_minutes);

  char buffer[128];  // generous: the compiler sizes each field by its type, not its range
  std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02lld:%02lld",
                static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(h.count()),
                static_cast<int>(m.count()), static_cast<int>(s.count()),
                static_cast<long long>(fraction.count()), sign, offset_minutes / 60,
                offset_minutes % 60);
  return buffer;
}

std::optional<LocalDateTime> ParseIso8601(std::string_view text) {
  Reader in(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  Ticks fraction{0};
  if (!in.ReadDigits(4, 4, &year) || !in.Skip('-') || !in.ReadDigits(2, 2, &month) ||
      !in.Skip('-') || !in.ReadDigits(2, 2, &day) || !in.Skip('T') || !in.ReadDigits(2, 2, &hour) ||
      !in.Skip(':') || !in.ReadDigits(2, 2, &minute) || !in.Skip(':') ||
      !in.ReadDigits(2, 2, &second) || !in.ReadFraction(&fraction)) {
    return std::nullopt;
  }
  int offset_minutes = 0;
  if (!in.Skip('Z')) {
    // Zero marks a missing sign, which rejects a text that ends without an offset.
    int sign = in.Skip('+') ? 1 : (in.Skip('-') ? -1 : 0);
    int offset_hours = 0, offset_mins = 0;
    if (sign == 0 || !in.ReadDigits(2, 2, &offset_hours) || !in.Skip(':') ||
        !in.ReadDigits(2, 2, &offset_mins) || offset_hours > 14 || offset_mins > 59) {
      return std::nullopt;
    }
    offset_minutes = sign * (offset_hours * 60 + offset_mins);
  }
  std::chrono::year_month_day ymd{std::chrono::year(year),
                                  std::chrono::month(static_cast<unsigned>(month)),
                                  std::chrono::day(static_cast<unsigned>(day))};
  // Must come before the conversion to sys_days, which needs a valid date; ok() turns down days
  // such as February 30. Leftover text and a second of 60 are refused as well.
  if (!in.AtEnd() || !ymd.ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  seconds offset = minutes(offset_minutes);
  auto local = sys_days(ymd) + hours(hour) + minutes(minute) + seconds(second) + fraction;
  // The text holds local time, so the offset is subtracted: 10:20 at +05:30 is stored as 04:50
  // UTC.
  return LocalDateTime{local - offset, offset};
}

ParsedTimeOfDay ParseTimeOfDay(std::string_view text) {
  ParsedTimeOfDay result;
  Reader in(text);
  in.SkipSpaces();
  int hour = 0, minute = 0, second = 0;
  Ticks fraction{0};
  if (!in.ReadDigits(1, 2, &hour) || !in.Skip(':') || !in.ReadDigits(1, 2, &minute)) {
    result.error = "expected hours and minutes as H:MM";
    return result;
  }
  // Seconds are optional, but a second ':' demands them. A fraction is read only after seconds, so
  // "9:30.5" fails below as unexpected text.
  if (in.Skip(':') && (!in.ReadDigits(1, 2, &second) || !in.ReadFraction(&fraction))) {
    result.error = "expected seconds after the second ':'";
    return result;
  }
  in.SkipSpaces();
  bool pm = false;
  bool has_meridiem = in.ReadMeridiem(&pm);
  in.SkipSpaces();
  if (!in.AtEnd()) {
    result.error = "unexpected text after the time";
    return result;
  }
  if (has_meridiem) {
    if (hour < 1 || hour > 12) {
      result.error = "hours must be 1 to 12 with AM or PM";
      return result;
    }
    // The remainder turns 12 into 0 before PM adds 12: 12 AM gives 0, 12 PM gives 12 and 9 PM
    // gives 21.
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) {
    result.error = "hours, minutes or seconds out of range";
    return result;
  }
  result.ok = true;
  result.since_midnight = hours(hour) + minutes(minute) + seconds(second) + fraction;
  return result;
}

std::optional<LocalDateTime> TimeOnDate(std::string_view text, const LocalDateTime& today) {
  ParsedTimeOfDay time = ParseTimeOfDay(text);
  if (!time.ok)
    return std::nullopt;
  // The day comes from the local date, not the UTC one, and the same offset then leads back to
  // UTC.
  auto local = LocalDate(today) + time.since_midnight;
  return LocalDateTime{local - today.utc_offset, today.utc_offset};
}

bool IsLaterToday(std::string_view text, const LocalDateTime& now) {
  const std::optional<LocalDateTime> time = TimeOnDate(text, now);
  // The comparison is strict, so a time equal to now is not later. A time already past is not
  // moved to tomorrow.
  return time && time->utc > now.utc;
}

// At least zero and under 24 hours, since LocalDate rounds down.
Ticks LocalTimeOfDay(const LocalDateTime& time) {
  return time.utc + time.utc_offset - LocalDate(time);
}

double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return std::chrono::duration<double>(to.utc - from.utc).count();
}

Ticks SecondsToTicks(double seconds) {
  // One second is 1e7 ticks, so 1.5 becomes 15,000,000; llround takes halves away from zero.
  return Ticks{std::llround(seconds * 1e7)};
}

LocalDateTime AddSeconds(const LocalDateTime& time, double seconds) {
  return LocalDateTime{time.utc + SecondsToTicks(seconds), time.utc_offset};
}

}  // namespace platform
