// The server's clock: real time shifted by an offset, so `serve --now ISO-8601`
// starts it at a chosen moment and it then runs at real speed. Tests step it with
// Advance() instead of waiting. Market times are local times of day: the local zone
// is the UTC offset given with --now, else the machine's zone.
//
//   auto clock = ServerClock::StartingAt("2026-12-22T10:00:00+05:30");
//   int minutes = clock->LocalNow().MinutesOfDay();  // 600
//
// Threads: any thread may read or advance it.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/result.h"

namespace server {

using TimePoint = std::chrono::system_clock::time_point;

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday

  int MinutesOfDay() const { return hour * 60 + minute; }
  int SecondsOfDay() const { return MinutesOfDay() * 60 + second; }
};

class ServerClock {
 public:
  // Real time in the machine's zone.
  ServerClock();
  // Starts at `start`; with a zone offset in minutes, local times use that offset.
  ServerClock(TimePoint start, std::optional<int> utc_offset_minutes);

  // Parses "2026-12-22T10:00:00", with optional fraction and "Z" or "+05:30".
  static Result<ServerClock> StartingAt(std::string_view iso8601);

  ServerClock(const ServerClock& other);
  ServerClock& operator=(const ServerClock& other);

  TimePoint Now() const;
  int64_t NowUnixSeconds() const;
  void Advance(std::chrono::seconds by);

  LocalDateTime LocalNow() const { return ToLocal(Now()); }
  LocalDateTime ToLocal(TimePoint when) const;
  LocalDateTime ToLocalUnix(int64_t unix_seconds) const;
  // The moment a local date and time of day happens, in this clock's zone.
  int64_t UnixFromLocal(const LocalDateTime& local) const;

  // "2026-12-22 10:05:00", the form every history reply shows.
  std::string FormatLocal(int64_t unix_seconds) const;

 private:
  std::atomic<int64_t> offset_ns_{0};
  std::optional<int> utc_offset_minutes_;
};

}  // namespace server
