// The server's local date, which keys each day's results and bets ("2026-12-22").
//
//   std::string today = LocalDay(ctx.clock);
//
// Threads: any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/core/server_clock.h"

namespace server::markets {

std::chrono::year_month_day LocalDate(const LocalDateTime& local);
// "YYYY-MM-DD".
std::string IsoDay(std::chrono::year_month_day day);
std::string LocalDay(const ServerClock& clock);
// A valid calendar date written "YYYY-MM-DD", else nothing.
std::optional<std::chrono::year_month_day> ParseIsoDay(const std::string& text);

}  // namespace server::markets
