#include "server/bets/market_hours.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace server::bets {
namespace {

std::optional<int> SecondsOfDay(std::string_view hh_mm) {
  if (hh_mm.size() != 5 || hh_mm[2] != ':')
    return std::nullopt;
  for (size_t i : {0, 1, 3, 4}) {
    if (hh_mm[i] < '0' || hh_mm[i] > '9')
      return std::nullopt;
  }
  int hours = (hh_mm[0] - '0') * 10 + (hh_mm[1] - '0');
  int minutes = (hh_mm[3] - '0') * 10 + (hh_mm[4] - '0');
  if (hours > 23 || minutes > 59)
    return std::nullopt;
  return (hours * 60 + minutes) * 60;
}

}  // namespace

Status CheckHalvesOpen(Database& db,
                       const std::vector<games::MarketHalf>& halves,
                       const ServerClock& clock) {
  const int now = clock.LocalNow().SecondsOfDay();
  for (const games::MarketHalf& half : halves) {
    Result<Statement> stmt =
        db.Query("SELECT open_time, close_time FROM markets WHERE id = ?", half.market_id);
    if (!stmt.ok())
      return stmt.error();
    Result<bool> row = stmt->Step();
    if (!row.ok())
      return row.error();
    if (!*row)
      return Error{"Unknown market", ""};
    std::optional<int> ends = SecondsOfDay(stmt->Text(half.half == games::Half::kOpen ? 0 : 1));
    // An unreadable time never lies ahead, as on the client.
    if (!ends || *ends <= now)
      return Error{kMarketClosed, ""};
  }
  return Status::Ok();
}

Status CheckMarketKnown(Database& db, int market_id) {
  Result<std::optional<int64_t>> found =
      db.QueryInt("SELECT id FROM markets WHERE id = ?", market_id);
  if (!found.ok())
    return found.error();
  if (!found->has_value())
    return Error{"Unknown market", ""};
  return Status::Ok();
}

std::string LocalDay(const ServerClock& clock) {
  LocalDateTime now = clock.LocalNow();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
  return text;
}

}  // namespace server::bets
