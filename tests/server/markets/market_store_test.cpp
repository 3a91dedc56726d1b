/*
 * Checks the market rules at two levels: functions that work on plain values, such as ResultText
 * and IsHalfOpen, and store functions that run against a fresh server's database. The store tests
 * try refused calls around accepted ones and then read the data back, so a refusal that still
 * wrote something would show.
 */
#include "server/markets/market_store.h"

#include <gtest/gtest.h>

#include "server/markets/operator_content.h"
#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::markets {
namespace {

using catalog_testing::CatalogServer;

// Result texts as the market list shows them.
TEST(MarketStoreTest, FormatsResultTextsFromDeclaredPannas) {
  // Each half contributes the last digit of its panna's digit sum: 1+2+3 = 6 and 4+5+9 = 18,
  // giving 68 in "123-68-459". For "127" the sum is 10, giving 0, and without a close result the
  // text ends there.
  struct Case {
    const char* name;
    DayResult input;
    std::string expected;
  } cases[] = {
      {"nothing declared", {}, "***-**-***"},
      {"open only", {"127", std::nullopt}, "127-0"},
      {"both halves", {"123", "459"}, "123-68-459"},
      {"zero counts as ten in the panna", {"190", "000"}, "190-00-000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResultText(c.input), c.expected) << c.name;
}

// A half takes bets strictly until its time: at 10:00:00 a 10:00 market is closed.
TEST(MarketStoreTest, HalfIsOpenStrictlyBeforeItsTime) {
  const Market market{1, "Kalyan", "10:00", "12:30"};
  const int ten = 10 * 3600;
  EXPECT_TRUE(IsHalfOpen(market, MarketHalf::kOpen, ten - 1));
  EXPECT_FALSE(IsHalfOpen(market, MarketHalf::kOpen, ten));
  EXPECT_TRUE(IsHalfOpen(market, MarketHalf::kClose, ten));
  // Times that cannot be parsed count as closed, even at second 0 of the day.
  EXPECT_FALSE(IsHalfOpen(Market{2, "Bad", "25:00", "xx"}, MarketHalf::kClose, 0));
}

// New markets get the next id; bad names and times are refused and nothing is stored.
TEST(MarketStoreTest, AddAndEditKeepIdsDenseAndCheckFields) {
  CatalogServer server;
  EXPECT_EQ(server.AddMarket("Kalyan", "09:30", "11:30"), 1);
  EXPECT_EQ(server.AddMarket("Milan", "12:00", "14:00"), 2);
  struct Case {
    const char* name;
    std::string market_name, open, close;
  } refused[] = {
      {"empty name", "", "09:00", "10:00"},  {"long name", std::string(61, 'x'), "09:00", "10:00"},
      {"hour 24", "X", "24:00", "10:00"},    {"no leading zero", "X", "9:00", "10:00"},
      {"seconds", "X", "09:00:00", "10:00"},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(AddMarket(server.db(), c.market_name, c.open, c.close).ok()) << c.name;
  }
  // Market 2 exists, so it is the minute 60 that is refused; the next call has a good name but an
  // id that was not given out.
  EXPECT_FALSE(EditMarket(server.db(), 2, MarketEdit{.close_time = "14:60"}).ok());
  EXPECT_FALSE(EditMarket(server.db(), 3, MarketEdit{.name = "Nope"}).ok());
  // Only the name is set in the edit; the close time checked below must keep its old value.
  ASSERT_TRUE(EditMarket(server.db(), 2, MarketEdit{.name = "Milan Day"}).ok());

  Result<std::vector<Market>> markets = ListMarkets(server.db());
  ASSERT_TRUE(markets.ok());
  ASSERT_EQ(markets->size(), 2u);
  EXPECT_EQ((*markets)[1].name, "Milan Day");
  EXPECT_EQ((*markets)[1].close_time, "14:00");
}

// The open result comes first and each half is declared once per day.
TEST(MarketStoreTest, DeclaresEachHalfOnceOpenFirst) {
  CatalogServer server;
  server.AddMarket("Kalyan", "09:30", "11:30");
  const char* day = "2026-12-22";
  // The same panna is accepted further down once the open result exists, so only the order is
  // wrong here.
  EXPECT_FALSE(DeclareResult(server.db(), 1, day, MarketHalf::kClose, "459").ok());
  // A panna is three digits that do not fall, with 0 ranking as ten. So "321" falls, "012" puts
  // the highest digit first, and the others have a wrong length or a letter.
  for (const char* not_panna : {"321", "012", "12", "1234", "12a", ""}) {
    EXPECT_FALSE(DeclareResult(server.db(), 1, day, MarketHalf::kOpen, not_panna).ok())
        << not_panna;
  }
  EXPECT_FALSE(DeclareResult(server.db(), 2, day, MarketHalf::kOpen, "123").ok());
  ASSERT_TRUE(DeclareResult(server.db(), 1, day, MarketHalf::kOpen, "123").ok());
  // "124" is a well-formed panna, so this is refused because the half already has a result, which
  // stays "123".
  EXPECT_FALSE(DeclareResult(server.db(), 1, day, MarketHalf::kOpen, "124").ok());
  ASSERT_TRUE(DeclareResult(server.db(), 1, day, MarketHalf::kClose, "459").ok());
  EXPECT_FALSE(DeclareResult(server.db(), 1, day, MarketHalf::kClose, "460").ok());

  Result<DayResult> result = ResultOfDay(server.db(), 1, day);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(ResultText(*result), "123-68-459");
  // A day without declarations gives an empty result, not an error.
  EXPECT_EQ(ResultText(*ResultOfDay(server.db(), 1, "2026-12-21")), "***-**-***");
}

// UPI ids must look like name@bank; anything else never reaches the QR code.
TEST(OperatorContentTest, ChecksUpiIdsAndPayeeNames) {
  for (const char* good : {"operator@upi", "a.b-c_d@okaxis", "9876543210@ybl"}) {
    EXPECT_TRUE(IsValidUpiId(good)) << good;
  }
  for (const char* bad :
       {"", "@upi", "operator@", "op@@upi", "op erator@upi", "op@upi&x=1", "op@upi\n"}) {
    EXPECT_FALSE(IsValidUpiId(bad)) << bad;
  }
  CatalogServer server;
  // The id is valid in both calls, so the payee name is what is refused: first empty, then bytes
  // that are not UTF-8.
  EXPECT_FALSE(SetPaymentDetails(server.db(), "operator@upi", "").ok());
  EXPECT_FALSE(SetPaymentDetails(server.db(), "operator@upi", "\xff\xfe").ok());
  EXPECT_FALSE(LoadPaymentDetails(server.db())->has_value());
}

}  // namespace
}  // namespace server::markets
