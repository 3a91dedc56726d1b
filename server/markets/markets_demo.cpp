/*
 * Seeds the demo catalog through the store's own functions, so demo markets and results pass the
 * same checks as other writes. SeedMarketsDemo turns each table entry into times of day, adds the
 * market, and passes the new id to SeedResults, which declares the past days and those halves of
 * today that have ended. Rules and payment details come last. The first error stops the seeding,
 * and what was written before it is not undone here.
 */
#include "server/markets/markets_demo.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "server/markets/local_day.h"
#include "server/markets/market_store.h"
#include "server/markets/operator_content.h"

namespace server {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Each open offset is below its close offset. Clamping keeps that order or makes the times equal,
// so a close half never ends before its open half.
struct DemoMarket {
  const char* name;
  int open_offset;  // minutes from now
  int close_offset;
};

// In time order, so ids ascend with the day: four closed, three half open, five open
// (the last three open and close more than an hour ahead).
constexpr std::array<DemoMarket, 12> kMarkets = {{
    {"Kalyan Morning", -300, -240},
    {"Sridevi", -240, -180},
    {"Time Bazar", -180, -120},
    {"Madhur Day", -90, -30},
    {"Milan Day", -60, 30},
    {"Rajdhani Day", -30, 60},
    {"Kalyan", -10, 90},
    {"Sridevi Night", 20, 80},
    {"Madhur Night", 45, 120},
    {"Milan Night", 75, 150},
    {"Rajdhani Night", 120, 200},
    {"Main Bazar", 180, 270},
}};

// Counts the days before today; the loop in SeedResults runs once more for today itself.
constexpr int kPastResultDays = 28;

constexpr const char* kRules[] = {
    "Bets on the open half close at the market's open time, bets on the close half at its "
    "close time.\\nResults are declared soon after.",
    "Payout per rupee: single ank 9.5, jodi 95, single panna 150, double panna 300, triple "
    "panna 1000, half sangam 1000, full sangam 10000.",
    "Deposits are credited once the operator has checked the UPI transaction id.\\nWithdrawals "
    "are paid to the bank or UPI details in your profile.",
};

// Clamped into the day: near midnight the spread folds onto 00:00 or 23:59.
std::string TimeOfDay(int minutes) {
  // At 23:30, minute 1410, an offset of 75 gives 1485, which becomes 1439 or "23:59".
  minutes = std::clamp(minutes, 0, 23 * 60 + 59);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// A deterministic panna for a market and day: three digits in ascending order with 0
// counting as ten.
std::string DemoPanna(unsigned seed) {
  // Unsigned arithmetic wraps around by definition, so equal seeds give equal pannas.
  unsigned state = seed * 2654435761u + 12345u;
  std::array<int, 3> ranks{};
  for (int& rank : ranks) {
    state = state * 1103515245u + 12345u;
    // Ranks run from 1 to 10 so that sorting puts the digit 0 last: ranks 10, 2 and 7 sort to 2,
    // 7, 10 and print as "270".
    rank = static_cast<int>((state >> 16) % 10) + 1;
  }
  std::sort(ranks.begin(), ranks.end());
  std::string panna;
  for (int rank : ranks)
    panna += static_cast<char>('0' + rank % 10);
  return panna;
}

// Declares open before close within each day, because DeclareResult refuses a close result without
// an open one. For the same reason `close_passed` must not be true while `open_passed` is false.
Status SeedResults(Database& db,
                   int market_id,
                   sys_days today,
                   bool open_passed,
                   bool close_passed) {
  for (int ago = kPastResultDays; ago >= 0; --ago) {
    const bool is_today = ago == 0;
    const std::string day = markets::IsoDay(std::chrono::year_month_day(today - days(ago)));
    // Market 3 five days ago gives 3005, hence 6010 for the open half and 6011 for the close.
    // Seeds stay distinct between markets while `ago` is below 1000.
    const unsigned seed = static_cast<unsigned>(market_id * 1000 + ago);
    if (!is_today || open_passed) {
      if (Status s = markets::DeclareResult(db, market_id, day, markets::MarketHalf::kOpen,
                                            DemoPanna(seed * 2));
          !s.ok()) {
        return s;
      }
    }
    if (!is_today || close_passed) {
      if (Status s = markets::DeclareResult(db, market_id, day, markets::MarketHalf::kClose,
                                            DemoPanna(seed * 2 + 1));
          !s.ok()) {
        return s;
      }
    }
  }
  return Status::Ok();
}

}  // namespace

Status SeedMarketsDemo(Database& db, const DemoWorld& world) {
  // Read once, so that all markets share one moment and their times agree with the test of which
  // halves have ended.
  const LocalDateTime now = world.clock.LocalNow();
  const int minutes_now = now.MinutesOfDay();
  const sys_days today{markets::LocalDate(now)};
  for (const DemoMarket& market : kMarkets) {
    const std::string open = TimeOfDay(minutes_now + market.open_offset);
    const std::string close = TimeOfDay(minutes_now + market.close_offset);
    // Ids follow the table order from 1 only on an empty database; the special range 10 to 12
    // counts on that.
    Result<int> id = markets::AddMarket(db, market.name, open, close);
    if (!id.ok())
      return id.error();
    // Today's results exist only for halves whose betting has ended.
    const bool open_passed = !markets::IsHalfOpen(markets::Market{*id, market.name, open, close},
                                                  markets::MarketHalf::kOpen, now.SecondsOfDay());
    const bool close_passed = !markets::IsHalfOpen(markets::Market{*id, market.name, open, close},
                                                   markets::MarketHalf::kClose, now.SecondsOfDay());
    if (Status s = SeedResults(db, *id, today, open_passed, close_passed); !s.ok())
      return s;
  }
  int rule_id = 1;
  for (const char* rule : kRules) {
    if (Status s = markets::SetRule(db, rule_id++, rule); !s.ok())
      return s;
  }
  return markets::SetPaymentDetails(db, "matka.demo@upi", "Matka Demo");
}

}  // namespace server
