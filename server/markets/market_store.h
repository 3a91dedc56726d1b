// Markets and their daily results as stored in SQLite. Times are "HH:mm" of the server's
// local day; days are "YYYY-MM-DD". Ids run 1, 2, 3 ... without gaps, because the client
// treats a market's list position as its id.
//
//   Result<std::vector<Market>> markets = ListMarkets(db);
//   Status s = DeclareResult(db, 3, "2024-05-01", MarketHalf::kOpen, "127");
//
// Threads: the thread that owns the connection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/games/market_half.h"

namespace server::markets {

using MarketHalf = games::Half;

struct Market {
  int id = 0;
  std::string name;
  std::string open_time;   // betting on the open half ends here
  std::string close_time;  // betting on the close half ends here
};

struct DayResult {
  std::optional<std::string> open_panna;
  std::optional<std::string> close_panna;
};

// Minutes since midnight of a valid "HH:mm" (00:00 to 23:59), else nothing.
std::optional<int> MinutesOfDay(std::string_view hh_mm);

// True while the half still takes bets: its end time is later than `seconds_of_day`.
bool IsHalfOpen(const Market& market, MarketHalf half, int seconds_of_day);

// "123-68-459" with both halves, "123-6" with the open half only, "***-**-***" before.
std::string ResultText(const DayResult& result);

Result<std::vector<Market>> ListMarkets(Database& db);
Result<std::optional<Market>> FindMarket(Database& db, int id);

// Checks the name (1 to 60 characters) and both times; returns the new id (count + 1).
Result<int> AddMarket(Database& db,
                      std::string_view name,
                      std::string_view open_time,
                      std::string_view close_time);

struct MarketEdit {
  std::optional<std::string> name = std::nullopt;
  std::optional<std::string> open_time = std::nullopt;
  std::optional<std::string> close_time = std::nullopt;
};
Status EditMarket(Database& db, int id, const MarketEdit& edit);

Result<DayResult> ResultOfDay(Database& db, int market_id, std::string_view day);

// A market's hours with its result of one day, read in one query (a bet checks them for
// each half it names); nothing for an unknown market.
struct MarketDay {
  Market market;
  DayResult result;
};
Result<std::optional<MarketDay>> FindMarketDay(Database& db, int market_id, std::string_view day);
// Every market's result of one day, by market id; markets without one are absent.
Result<std::map<int, DayResult>> ResultsOfDay(Database& db, std::string_view day);
// Results of one market from `first_day` to `last_day` inclusive, by day.
Result<std::map<std::string, DayResult>> ResultsBetween(Database& db,
                                                        int market_id,
                                                        std::string_view first_day,
                                                        std::string_view last_day);

// Records one half's panna for the day. Refuses an unknown market, a text that is not a
// panna, a half already declared, and a close result before the open one. The caller
// owns the transaction (settlement runs in the same one).
Status DeclareResult(Database& db,
                     int market_id,
                     std::string_view day,
                     MarketHalf half,
                     std::string_view panna);

}  // namespace server::markets
