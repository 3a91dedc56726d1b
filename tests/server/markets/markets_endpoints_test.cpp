/*
 * Calls the catalog endpoints over HTTP and checks the exact reply shapes a client has to parse.
 * Markets, results, rules and payment details are first written through the store functions, then
 * read back as JSON. The shapes differ by endpoint: a bare array for markets, menu and rules, an
 * object with a data list for the calendar, and a one-element array for the QR code. The token
 * field's name differs as well, so each test must use the one its endpoint expects.
 */
#include <gtest/gtest.h>

#include "server/markets/market_store.h"
#include "server/markets/operator_content.h"
#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::markets {
namespace {

using catalog_testing::CatalogServer;
using catalog_testing::IntOf;
using catalog_testing::Json;
using catalog_testing::TestUser;
using catalog_testing::TextOf;

// The day's markets come in id order with HH:mm times and today's result texts only.
TEST(MarketsEndpointsTest, MarketListShowsTodaysResultsInIdOrder) {
  CatalogServer server;  // 2026-12-22 10:00 local
  server.AddMarket("Kalyan", "09:30", "11:30");
  server.AddMarket("Milan", "12:00", "14:00");
  server.AddMarket("Main Bazar", "15:00", "17:00");
  // A result from yesterday, which must not show in today's list; market 1 is expected to have the
  // placeholder.
  ASSERT_TRUE(DeclareResult(server.db(), 1, "2026-12-21", MarketHalf::kOpen, "123").ok());
  ASSERT_TRUE(DeclareResult(server.db(), 2, "2026-12-22", MarketHalf::kOpen, "127").ok());
  // Market 3 opens at 15:00 and the clock says 10:00, yet this succeeds: DeclareResult takes no
  // clock, so the betting hours that the operator's command enforces do not apply here.
  ASSERT_TRUE(DeclareResult(server.db(), 3, "2026-12-22", MarketHalf::kOpen, "123").ok());
  ASSERT_TRUE(DeclareResult(server.db(), 3, "2026-12-22", MarketHalf::kClose, "459").ok());

  auto reply = server.Post("market.php", {});
  ASSERT_EQ(reply.http_status, 200);
  Json json = Json::Parse(reply.body);
  simdjson::dom::array markets;
  ASSERT_EQ(json.root().get_array().get(markets), simdjson::SUCCESS);
  // Must stop the test on a mismatch, because the loop indexes the three-entry arrays below by
  // position.
  ASSERT_EQ(markets.size(), 3u);
  const char* results[] = {"***-**-***", "127-0", "123-68-459"};
  const char* names[] = {"Kalyan", "Milan", "Main Bazar"};
  // Serves as the expected id and, less one, as the index into the arrays, so a gap or a wrong
  // order in the reply fails.
  int64_t expected_id = 1;
  for (simdjson::dom::element market : markets) {
    EXPECT_EQ(IntOf(market, "id"), expected_id);
    EXPECT_EQ(TextOf(market, "marketname"), names[expected_id - 1]);
    EXPECT_EQ(TextOf(market, "result"), results[expected_id - 1]);
    EXPECT_EQ(TextOf(market, "opentime").size(), 5u);
    EXPECT_EQ(TextOf(market, "closetime").size(), 5u);
    ++expected_id;
  }
  EXPECT_EQ(TextOf(markets.at(1).value_unsafe(), "opentime"), "12:00");
}

// Weeks run Monday to Sunday from the first result's week; past days without a result
// show "***", days after today stay empty.
TEST(MarketsEndpointsTest, CalendarGivesWeeksFromTheFirstResult) {
  CatalogServer server;  // Tuesday 2026-12-22
  TestUser user = server.AddUser("9000000001");
  server.AddMarket("Kalyan", "09:30", "11:30");
  // The 14th is the Monday of the previous week and the 22nd is today, a Tuesday, so the chart has
  // to cover two weeks.
  for (const char* day : {"2026-12-14", "2026-12-22"}) {
    ASSERT_TRUE(DeclareResult(server.db(), 1, day, MarketHalf::kOpen, "123").ok());
    ASSERT_TRUE(DeclareResult(server.db(), 1, day, MarketHalf::kClose, "459").ok());
  }
  // Only the open half is declared on this Wednesday, so the chart must show the partial text
  // "127-0" on day2.
  ASSERT_TRUE(DeclareResult(server.db(), 1, "2026-12-16", MarketHalf::kOpen, "127").ok());

  Json json =
      Json::Parse(server.Post("calendar.php", {{"verToken", user.token}, {"calendar", "1"}}).body);
  EXPECT_EQ(IntOf(json.root(), "status"), 1);
  simdjson::dom::array weeks;
  ASSERT_EQ(json.root()["data"].get_array().get(weeks), simdjson::SUCCESS);
  ASSERT_EQ(weeks.size(), 2u);
  simdjson::dom::element first = weeks.at(0).value_unsafe();
  simdjson::dom::element second = weeks.at(1).value_unsafe();
  EXPECT_EQ(TextOf(first, "time"), "14-12-2026-20-12-2026");
  // day0 is Monday. In the second week Monday the 21st has passed without a result and shows
  // "***", Tuesday has one, and Wednesday onwards is still to come and stays empty. A missing day
  // is the short "***" here, not the "***-**-***" of the market list.
  const char* first_days[] = {"123-68-459", "***", "127-0", "***", "***", "***", "***"};
  const char* second_days[] = {"***", "123-68-459", "", "", "", "", ""};
  for (int i = 0; i < 7; ++i) {
    const std::string key = "day" + std::to_string(i);
    EXPECT_EQ(TextOf(first, key.c_str()), first_days[i]) << key;
    EXPECT_EQ(TextOf(second, key.c_str()), second_days[i]) << key;
  }
  EXPECT_EQ(TextOf(second, "time"), "21-12-2026-27-12-2026");
}

// A market without results has an empty chart; bad requests are refused without data.
TEST(MarketsEndpointsTest, CalendarRefusesBadRequestsWithoutData) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  server.AddMarket("Kalyan", "09:30", "11:30");
  Json empty =
      Json::Parse(server.Post("calendar.php", {{"verToken", user.token}, {"calendar", "1"}}).body);
  // A valid request still gets a data key, holding an empty array; the refusals below leave the
  // key out, which is how the two differ.
  EXPECT_EQ(simdjson::to_string(empty.root()["data"]), "[]");

  struct Case {
    const char* name;
    // Apart from the first two rows, each holds a valid token, so the field name or the market
    // value is what gets refused. "1 OR 1=1" must not be read as market 1 just because it begins
    // with that number.
    testing::Fields fields;
  } cases[] = {
      {"no token", {{"calendar", "1"}}},
      {"unknown token", {{"verToken", std::string(64, 'a')}, {"calendar", "1"}}},
      {"token under another name", {{"token", user.token}, {"calendar", "1"}}},
      {"no market", {{"verToken", user.token}}},
      {"empty market", {{"verToken", user.token}, {"calendar", ""}}},
      {"not a number", {{"verToken", user.token}, {"calendar", "abc"}}},
      {"sql", {{"verToken", user.token}, {"calendar", "1 OR 1=1"}}},
      {"zero", {{"verToken", user.token}, {"calendar", "0"}}},
      {"unknown market", {{"verToken", user.token}, {"calendar", "99"}}},
  };
  for (const Case& c : cases) {
    auto reply = server.Post("calendar.php", c.fields);
    // Refusals still answer with HTTP 200; the failure is carried by the status and message in the
    // body.
    EXPECT_EQ(reply.http_status, 200) << c.name;
    Json json = Json::Parse(reply.body);
    EXPECT_EQ(IntOf(json.root(), "status"), 0) << c.name;
    EXPECT_FALSE(TextOf(json.root(), "message").empty()) << c.name;
    EXPECT_EQ(json.root()["data"].error(), simdjson::NO_SUCH_FIELD) << c.name;
  }
}

// The menu lists the 26 game types in code order; the 25th is the range game.
TEST(MarketsEndpointsTest, GameMenuListsAllGameTypesInCodeOrder) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  Json json = Json::Parse(server.Post("getpanna.php", {{"Token", user.token}}).body);
  simdjson::dom::array menu;
  ASSERT_EQ(json.root().get_array().get(menu), simdjson::SUCCESS);
  ASSERT_EQ(menu.size(), 26u);
  int64_t code = 1;
  for (simdjson::dom::element game : menu) {
    // Counting up from 1 over a list of 26 proves that the codes are 1 to 26 without gaps or
    // repeats.
    EXPECT_EQ(IntOf(game, "id"), code++);
    EXPECT_EQ(IntOf(game, "status"), 1);
    EXPECT_NE(TextOf(game, "pannaname"), "<missing>");
    EXPECT_EQ(TextOf(game, "message"), "");
  }
  EXPECT_EQ(TextOf(menu.at(0).value_unsafe(), "pannaname"), "Single Ank");
  // Positions start at 0 and codes at 1, so position 24 holds code 25.
  EXPECT_EQ(TextOf(menu.at(24).value_unsafe(), "pannaname"), "Vantrelo");
  EXPECT_EQ(TextOf(menu.at(25).value_unsafe(), "pannaname"), "Cp Samgam");
}

// Rules come as a bare array with text ids, in id order; a refusal is an object so the
// client finds no rule list in it.
TEST(MarketsEndpointsTest, RulesAreABareArrayAndRefusalsAnObject) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  // Rule 2 is stored before rule 1, so the order in the reply must come from the ids and not from
  // the order of insertion. Its text holds a backslash followed by the letter n, not a line break,
  // which is why the JSON below shows the backslash doubled.
  ASSERT_TRUE(SetRule(server.db(), 2, "Second\\nline").ok());
  ASSERT_TRUE(SetRule(server.db(), 1, "First").ok());
  EXPECT_EQ(server.Post("getrules.php", {{"Token", user.token}}).body,
            R"([{"id":"1","pannaname":"First"},{"id":"2","pannaname":"Second\\nline"}])");

  Json refused = Json::Parse(server.Post("getrules.php", {{"Token", "nope"}}).body);
  EXPECT_TRUE(refused.root().is_object());
  EXPECT_EQ(IntOf(refused.root(), "status"), 0);
}

// The deposit screen gets the UPI id and a QR picture it can download under /images/.
TEST(MarketsEndpointsTest, QrCodeNamesAPictureServedUnderImages) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  // Before payment details are set the answer is a refusal in the same one-element array, and no
  // picture is served.
  Json before = Json::Parse(server.Post("qrcode.php", {{"Token", user.token}}).body);
  EXPECT_EQ(IntOf(before.Only(), "status"), 0);
  EXPECT_EQ(server.Get("/images/upi-qr.png").http_status, 404);

  ASSERT_TRUE(SetPaymentDetails(server.db(), "operator@upi", "Matka Operator").ok());
  Json json = Json::Parse(server.Post("qrcode.php", {{"Token", user.token}}).body);
  EXPECT_EQ(IntOf(json.Only(), "status"), 1);
  EXPECT_EQ(TextOf(json.Only(), "UPID"), "operator@upi");
  // The reply gives a bare file name, which the client has to put behind /images/ to download the
  // picture.
  const std::string path = TextOf(json.Only(), "QRcode");
  EXPECT_EQ(path, "upi-qr.png");
  auto image = server.Get("/images/" + path);
  ASSERT_EQ(image.http_status, 200);
  // The PNG signature is eight bytes long and contains no zero byte, so comparing with a plain
  // string literal covers all of it.
  EXPECT_EQ(image.body.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

}  // namespace
}  // namespace server::markets
