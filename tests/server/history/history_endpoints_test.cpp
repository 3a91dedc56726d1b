/*
 * Drives the bet history endpoint, mybirds.php, over HTTP and reads its JSON replies. The fixture
 * supplies seven markets and one signed-in user; each test inserts bet lines directly and then
 * fetches them with a filter and a page. Together the tests cover the shape of a line, paging,
 * filtering with separation between users, and refusals that leave the bets untouched.
 */
#include <gtest/gtest.h>

#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::history {
namespace {

using catalog_testing::CatalogServer;
using catalog_testing::IntOf;
using catalog_testing::Json;
using catalog_testing::NumberOf;
using catalog_testing::TestUser;
using catalog_testing::TextOf;
using BetLine = CatalogServer::BetLine;

// Refusals made before the endpoint runs (a body the form decoder rejects) carry no list.
size_t LineCount(const Json& json) {
  // A missing list, or a value that isn't an array, counts as zero lines, so callers that must
  // tell a refusal from an empty page also check the status.
  simdjson::dom::array lines;
  if (json.root()["MarketdataHistroy"].get_array().get(lines) != simdjson::SUCCESS)
    return 0;
  return lines.size();
}

class HistoryEndpointsTest : public ::testing::Test {
 protected:
  // Tests use the ids 1 to 7 directly and expect the market with id 3 to be named Market 3, so the
  // markets have to be added in this order.
  HistoryEndpointsTest() {
    for (int id = 1; id <= 7; ++id) {
      server_.AddMarket("Market " + std::to_string(id), "11:00", "13:00");
    }
  }

  // Sends the user's token with every request and expects status 200, since refusals are also
  // answered with 200. Tests that leave out fields or send raw bytes post for themselves.
  Json Fetch(const std::string& filter, const std::string& page = "1") {
    auto reply = server_.Post("mybirds.php",
                              {{"verToken", user_.token}, {"mysqlQuery", filter}, {"page", page}});
    EXPECT_EQ(reply.http_status, 200);
    return Json::Parse(reply.body);
  }

  // Must be declared before user_, whose initializer calls it; members are initialized in
  // declaration order, and both exist before the constructor body adds the markets.
  CatalogServer server_;
  TestUser user_ = server_.AddUser("9000000001");
};

// Each history line carries the record's keys with their wire types.
TEST_F(HistoryEndpointsTest, LinesCarryTheRecordKeysAndTypes) {
  // Amounts go in as paise and come out as rupees: 5050 is expected as 50.5, and the winning of
  // 475 rupees as 475.
  server_.AddBetLine(user_, BetLine{.market_id = 3,
                                    .half = 2,
                                    .game_type = 2,
                                    .number = "05",
                                    .amount = 5050,
                                    .status = 1,
                                    .winning = Rupees(475)});
  Json json = Fetch("");
  EXPECT_EQ(IntOf(json.root(), "status"), 1);
  // A simdjson element refers into the parsed document, so json has to stay alive while line is
  // read.
  simdjson::dom::element line = json.root()["MarketdataHistroy"].at(0).value_unsafe();
  EXPECT_EQ(IntOf(line, "status"), 1);
  EXPECT_EQ(TextOf(line, "marketname"), "Market 3");
  EXPECT_DOUBLE_EQ(NumberOf(line, "amount"), 50.5);
  // The key panna carries the game type code, here 2.
  EXPECT_EQ(IntOf(line, "panna"), 2);
  // As an integer the jodi 05 loses its leading zero, so the text form below is the one that keeps
  // the number as played.
  EXPECT_EQ(IntOf(line, "number"), 5);
  EXPECT_EQ(TextOf(line, "numberstring"), "05");
  EXPECT_EQ(IntOf(line, "opneclose"), 2);
  EXPECT_TRUE(testing::StampedSoonAfterTheStart(TextOf(line, "time")));
  EXPECT_DOUBLE_EQ(NumberOf(line, "winning"), 475);
}

// Pages of twenty, newest first; a page past the end is an accepted empty list.
TEST_F(HistoryEndpointsTest, PagesNewestFirst) {
  // Numbers run from 100 to 144 in order of insertion, so each number tells when its line was
  // added.
  for (int i = 0; i < 45; ++i) {
    server_.AddBetLine(user_, BetLine{.number = std::to_string(100 + i)});
  }
  // Newest first, page 1 holds 144 down to 125, page 2 starts at 124, and page 3 has the five
  // left, 104 to 100. Page 4 is past the end.
  struct Case {
    const char* page;
    size_t lines;
    std::string first_number;
  } cases[] = {{"1", 20, "144"}, {"2", 20, "124"}, {"3", 5, "104"}, {"4", 0, ""}};
  for (const Case& c : cases) {
    Json json = Fetch("", c.page);
    EXPECT_EQ(IntOf(json.root(), "status"), 1) << c.page;
    // Stops here on a wrong count, because the first element is read below without an error check.
    ASSERT_EQ(LineCount(json), c.lines) << c.page;
    if (c.lines > 0) {
      EXPECT_EQ(TextOf(json.root()["MarketdataHistroy"].at(0).value_unsafe(), "numberstring"),
                c.first_number);
    }
    simdjson::dom::element pagination = json.root()["pagination"].value_unsafe();
    // The requested page is echoed even past the end: page 4 reports 4 while the total stays at 3,
    // which is 45 lines over 20 rounded up.
    EXPECT_EQ(IntOf(pagination, "current_page"), std::stoi(c.page));
    EXPECT_EQ(IntOf(pagination, "total_pages"), 3);
    EXPECT_EQ(IntOf(pagination, "total_records"), 45);
  }
}

// Clauses on one column are alternatives, clauses on different columns all apply, and
// another user's bets never show.
TEST_F(HistoryEndpointsTest, FilterClausesNarrowTheList) {
  // Each filter's expected count follows from these five rows; for example, three are on the open
  // half and two are lost.
  const BetLine lines[] = {
      {.market_id = 3, .half = 1, .status = 0},
      {.market_id = 3, .half = 2, .status = 2},
      {.market_id = 7, .half = 1, .status = 2},
      {.market_id = 5, .half = 1, .status = 1, .winning = Rupees(1500)},
      {.market_id = 5, .half = 2, .status = 0},
  };
  for (const BetLine& line : lines)
    server_.AddBetLine(user_, line);
  // The other user's bet is on market 3, so a query that forgot the user would return six lines
  // without a filter and three for market 3.
  server_.AddBetLine(server_.AddUser("9000000002"), BetLine{.market_id = 3});

  struct Case {
    const char* name;
    std::string filter;
    size_t expected;
  } cases[] = {
      {"no filter", "", 5},
      {"open half", " AND `openclose`='1'", 3},
      {"both halves", " AND `openclose`='1' AND `openclose`='2'", 5},
      {"lost", " AND `status`='2'", 2},
      {"pending or won", " AND `status`='0' AND `status`='1'", 3},
      {"market 3", " AND `market`='3'", 2},
      {"toggles 1 and 4, markets 3 and 7",
       " AND `openclose`='1' AND `status`='2' AND `market`='3' AND `market`='7'", 1},
      {"market without bets", " AND `market`='6'", 0},
  };
  // In the combined case the open half leaves three lines, state 2 leaves the one on market 7, and
  // the market list keeps it. The lost line on market 3 is on the close half and drops out.
  for (const Case& c : cases) {
    EXPECT_EQ(LineCount(Fetch(c.filter)), c.expected) << c.name;
  }
}

// Bad input of every kind is refused with a message and the list's shape, and changes
// nothing: the bets are all still there afterwards.
TEST_F(HistoryEndpointsTest, RefusesBadInputWithoutChangingState) {
  // This one bet is the witness: the last check expects it to be there still, and alone.
  server_.AddBetLine(user_, BetLine{});
  struct Case {
    const char* name;
    // Appended to a valid token, so each refusal comes from the filter or the page and not from
    // the sign-in.
    std::string body;
  } cases[] = {
      {"sql in the filter", "mysqlQuery=+OR+1%3D1&page=1"},
      {"drop table", "mysqlQuery=%3B+DROP+TABLE+bet_lines%3B--&page=1"},
      {"union", "mysqlQuery=+AND+%60market%60%3D%273%27+UNION+SELECT+*+FROM+users&page=1"},
      {"filter missing", "page=1"},
      {"filter too long", "mysqlQuery=" + std::string(5000, 'a') + "&page=1"},
      {"filter not utf-8", "mysqlQuery=%FF%FE&page=1"},
      {"page missing", "mysqlQuery="},
      {"page zero", "mysqlQuery=&page=0"},
      {"page negative", "mysqlQuery=&page=-1"},
      {"page not a number", "mysqlQuery=&page=two"},
      {"page huge", "mysqlQuery=&page=99999999999999999999"},
  };
  for (const Case& c : cases) {
    // Posted raw so that percent escapes reach the decoder exactly as written, including bytes
    // that are not UTF-8.
    auto reply = server_.PostRaw("mybirds.php", "verToken=" + user_.token + "&" + c.body);
    EXPECT_EQ(reply.http_status, 200) << c.name;
    Json json = Json::Parse(reply.body);
    // Any status other than 1 counts as a refusal here, whereas the missing token below must give
    // exactly 0.
    EXPECT_NE(IntOf(json.root(), "status"), 1) << c.name;
    EXPECT_FALSE(TextOf(json.root(), "message").empty()) << c.name;
    EXPECT_EQ(LineCount(json), 0u) << c.name;
  }
  Json missing_token =
      Json::Parse(server_.Post("mybirds.php", {{"mysqlQuery", ""}, {"page", "1"}}).body);
  EXPECT_EQ(IntOf(missing_token.root(), "status"), 0);
  EXPECT_EQ(LineCount(missing_token), 0u);
  // The same user's token still works after the refusals, and the bet is still listed.
  EXPECT_EQ(LineCount(Fetch("")), 1u);
}

}  // namespace
}  // namespace server::history
