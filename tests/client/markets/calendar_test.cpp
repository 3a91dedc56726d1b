#include "client/markets/calendar.h"

#include <gtest/gtest.h>

#include "client/foundation/panel_slots.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::ListContainer;

// A whole result becomes three lines: the pannas as digit columns, the jodi large between;
// anything shorter than a result, and any date range that is not six parts, stays as it is.
TEST(CalendarFormatTest, CellsAndDateRanges) {
  struct Case {
    const char* name;
    const char* input;
    const char* expected;
  } cells[] = {
      {"whole result", "123-68-459", "1       4\n2 <b><size=22px>68</size></b> 5\n3       9"},
      {"open half only", "123-6", "123-6"},
      {"no result", "***", "***"},
      {"empty", "", ""},
      {"nine characters", "123-68-45", "123-68-45"},
  };
  for (const Case& c : cells)
    EXPECT_EQ(Calendar::FormatDayData(c.input), c.expected) << c.name;

  const Case ranges[] = {
      {"six parts", "01-01-2024-07-01-2024", "01-01-2024\nto\n07-01-2024"},
      {"five parts", "01-01-2024-07-01", "01-01-2024-07-01"},
      {"seven parts", "01-01-2024-07-01-2024-1", "01-01-2024-07-01-2024-1"},
      {"empty", "", ""},
  };
  for (const Case& c : ranges)
    EXPECT_EQ(Calendar::FormatDateRange(c.input), c.expected) << c.name;
}

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.prefs.SetString("Token", "token-abcdefgh-123");
    f_.OpenLobbyWith(LobbyFixture::Markets(
        {{1, "Kalyan", "11:00", "12:00"}, {3, "Time Bazar", "13:00", "14:00"}}));
  }
  // Taps the chart button of chart row `row`.
  void TapChart(int row) {
    f_.NodeAt("ChartListPanel").SetActive(true);
    f_.Tap("ChartContainer/" + std::to_string(row) + "/CalendarIdd");
  }
  ListContainer& Weeks() { return static_cast<ListContainer&>(f_.NodeAt("CalendarContainer")); }
  bool NoticeShown() { return f_.NodeAt("ShowErrorImage").active(); }

  LobbyFixture f_;
};

// A chart row's button fetches that market's chart with the token and the id, names the
// market in the title, opens the panel and draws one row per week, cells formatted.
TEST_F(CalendarTest, ChartRowOpensTheMarketsChart) {
  TapChart(1);
  ASSERT_EQ(f_.SentTo("calendar.php"), 1u);
  const auto& fields = f_.http.sent().back().request.fields;
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0], (platform::FormField{"verToken", "token-abcdefgh-123"}));
  EXPECT_EQ(fields[1], (platform::FormField{"calendar", "3"}));
  EXPECT_EQ(f_.LabelAt("MarketNameShow").text(), "Time Bazar - Chart");
  EXPECT_TRUE(f_.NodeAt("ChartPanel").IsShown());

  f_.Answer("calendar.php",
            R"({"data":[{"time":"01-01-2024-07-01-2024","day0":"123-68-459","day1":"***",)"
            R"("day2":"","day3":"124-7","day4":"","day5":"","day6":""},)"
            R"({"time":"08-01-2024-14-01-2024","day0":"","day1":"","day2":"","day3":"",)"
            R"("day4":"","day5":"","day6":"999-70-460"}]})");
  ASSERT_EQ(Weeks().RowCount(), 2u);
  const auto first = Weeks().Row(0)->TextElements();
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[0]->text(), "01-01-2024\nto\n07-01-2024");
  EXPECT_EQ(first[1]->text(), "1       4\n2 <b><size=22px>68</size></b> 5\n3       9");
  EXPECT_EQ(first[2]->text(), "***");
  EXPECT_EQ(first[4]->text(), "124-7");
  EXPECT_EQ(Weeks().Row(1)->TextElements()[7]->text(),
            "9       4\n9 <b><size=22px>70</size></b> 6\n9       0");
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(f_.CountLogged("MarketShow called with 2 entries."), 1);
}

// An empty `data` array is an empty chart; no `data` key, or no JSON at all, is the notice;
// a failed transfer leaves the chart as it was; the next chart hides the notice again.
TEST_F(CalendarTest, ReplyOutcomes) {
  const std::string one_week =
      R"({"data":[{"time":"a","day0":"","day1":"","day2":"","day3":"","day4":"","day5":"","day6":""}]})";
  struct Case {
    const char* name;
    std::string body;
    long status;
    std::size_t rows;
    bool notice;
  } cases[] = {
      {"one week", one_week, 200, 1, false},
      {"failed transfer keeps the week", "oops", 500, 1, false},
      {"empty data", R"({"data":[]})", 200, 0, false},
      {"one week again", one_week, 200, 1, false},
      {"no data key", "{}", 200, 0, true},
      {"one week hides the notice", one_week, 200, 1, false},
      {"not json", "<html>", 200, 0, true},
      {"a refusal status is still read", R"({"data":[]})", 302, 0, false},
  };
  for (const Case& c : cases) {
    TapChart(0);
    f_.Answer("calendar.php", c.body, c.status);
    EXPECT_EQ(Weeks().RowCount(), c.rows) << c.name;
    EXPECT_EQ(NoticeShown(), c.notice) << c.name;
    EXPECT_EQ(f_.LabelAt("ShowError").text(), c.notice ? "Data not Found" : "") << c.name;
  }
}

// A market missing from the cache names no market, sends nothing and opens nothing.
TEST_F(CalendarTest, UnknownMarketSendsNothing) {
  f_.screens.current()->FindComponent<Calendar>()->getCalendarId(9);
  EXPECT_EQ(f_.LabelAt("MarketNameShow").text(), "Market ID not found!");
  EXPECT_EQ(f_.SentTo("calendar.php"), 0u);
  EXPECT_FALSE(f_.NodeAt("ChartPanel").active());
  EXPECT_EQ(f_.CountLogged("Market ID not found in JSON data."), 1);
}

// The back key closes the open chart first and the chart list after it.
TEST_F(CalendarTest, BackKeyClosesChartThenList) {
  TapChart(0);
  f_.screens.PressBack();
  f_.loop.Tick(0.016);
  EXPECT_FALSE(f_.NodeAt("ChartPanel").active());
  EXPECT_TRUE(f_.NodeAt("ChartListPanel").active());
  f_.screens.PressBack();
  f_.loop.Tick(0.016);
  EXPECT_FALSE(f_.NodeAt("ChartListPanel").active());
}

}  // namespace
}  // namespace client
