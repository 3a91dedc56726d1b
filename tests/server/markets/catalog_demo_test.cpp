/*
 * Seeds the demo data at a chosen local time and checks that the world it makes is usable at that
 * time. The markets are read back with ListMarkets and sorted by SpreadAt into closed, half open
 * and open, using the same clock that the seeding was given. Results, rules and mails are then
 * read from the stores, and slides through HTTP.
 */
#include <gtest/gtest.h>

#include "server/inbox/inbox_demo.h"
#include "server/inbox/inbox_store.h"
#include "server/markets/market_store.h"
#include "server/markets/markets_demo.h"
#include "server/markets/operator_content.h"
#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::markets {
namespace {

using catalog_testing::CatalogServer;
using catalog_testing::Json;
using catalog_testing::TestUser;

// A market whose open time is not after its close time falls into exactly one of the first three
// counts; the last is counted separately and overlaps with open.
struct Spread {
  int closed = 0, half_open = 0, open = 0, more_than_an_hour_ahead = 0;
};

Spread SpreadAt(const std::vector<Market>& markets, int seconds_of_day) {
  Spread spread;
  for (const Market& market : markets) {
    const bool open = IsHalfOpen(market, MarketHalf::kOpen, seconds_of_day);
    const bool close = IsHalfOpen(market, MarketHalf::kClose, seconds_of_day);
    // Each condition adds 0 or 1. A half-open market is one whose open half has ended while its
    // close half still takes bets.
    spread.closed += !close;
    spread.half_open += close && !open;
    spread.open += open;
    // Strictly more than an hour: at 10:00:00 the limit is 36000 + 3600 = 39600 seconds, so a
    // market opening at 11:00 is not counted and one at 11:01 is.
    spread.more_than_an_hour_ahead += *MinutesOfDay(market.open_time) * 60 > seconds_of_day + 3600;
  }
  return spread;
}

// At mid-morning the demo has closed, half open and open markets, three of them more
// than an hour ahead, a month of results, rules, payment details, mails and slides.
TEST(CatalogDemoTest, SeedsAUsableWorldAroundTheClock) {
  CatalogServer server;  // 10:00 local
  TestUser user = server.AddUser("9876543210");
  const DemoWorld world{server.clock(), user.id, "9876543210", server.env().images_dir};
  ASSERT_TRUE(SeedMarketsDemo(server.db(), world).ok());
  ASSERT_TRUE(SeedInboxDemo(server.db(), world).ok());

  Result<std::vector<Market>> markets = ListMarkets(server.db());
  ASSERT_EQ(markets->size(), 12u);
  Spread spread = SpreadAt(*markets, server.clock().LocalNow().SecondsOfDay());
  EXPECT_GE(spread.closed, 2);
  EXPECT_GE(spread.half_open, 2);
  EXPECT_GE(spread.open, 3);
  EXPECT_GE(spread.more_than_an_hour_ahead, 3);
  // Indexing by id - 1 relies on ids running from 1 without gaps and on the list being in id
  // order.
  for (int id = kDemoSpecialRangeStart; id <= kDemoSpecialRangeEnd; ++id) {
    EXPECT_GT(*MinutesOfDay((*markets)[id - 1].open_time) * 60,
              server.clock().LocalNow().SecondsOfDay() + 3600);
  }

  // Four weeks back every market has both results; today only halves already closed.
  EXPECT_EQ(ResultText(*ResultOfDay(server.db(), 1, "2026-11-24")).size(), 10u);
  EXPECT_EQ(ResultText(*ResultOfDay(server.db(), 1, "2026-12-22")).size(), 10u);
  EXPECT_EQ(ResultText(*ResultOfDay(server.db(), 12, "2026-12-22")), "***-**-***");
  EXPECT_EQ(ListRules(server.db())->size(), 3u);
  EXPECT_TRUE(LoadPaymentDetails(server.db())->has_value());
  EXPECT_EQ(inbox::ListMessages(server.db(), user.id)->size(), 3u);

  Json slides = Json::Parse(server.Post("imageslider.php", {{"Token", user.token}}).body);
  ASSERT_EQ(slides.root().get_array().size(), 3u);
  auto picture = server.Get("/images/slide-3.png");
  EXPECT_EQ(picture.http_status, 200);
  // Skips the signature's first byte, which is not a letter.
  EXPECT_EQ(picture.body.substr(1, 3), "PNG");
}

// Near midnight the spread folds into the day instead of failing.
TEST(CatalogDemoTest, SeedsNearMidnightWithinTheDay) {
  // Only 19 minutes remain before 23:59, so no market can open more than an hour ahead on this
  // day.
  CatalogServer server("2026-12-22T23:40:00+05:30");
  TestUser user = server.AddUser("9876543210");
  ASSERT_TRUE(SeedMarketsDemo(server.db(), DemoWorld{server.clock(), user.id, "9876543210",
                                                     server.env().images_dir})
                  .ok());
  Result<std::vector<Market>> markets = ListMarkets(server.db());
  ASSERT_EQ(markets->size(), 12u);
  EXPECT_EQ(markets->back().close_time, "23:59");
}

}  // namespace
}  // namespace server::markets
