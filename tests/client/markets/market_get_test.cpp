#include "client/markets/market_get.h"

#include <gtest/gtest.h>

#include "platform/runtime/date_time.h"
#include "platform/ui/button.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

platform::LocalDateTime At(const char* iso) {
  return *platform::ParseIso8601(iso);
}

constexpr char kRows[] = "MarketGet.MarketContainer";

// The status is decided by the close time alone, strictly later than now, to the tick.
TEST(MarketStatusTest, DecidedByCloseTimeToTheTick) {
  struct Case {
    const char* name;
    const char* closetime;
    const char* now;
    const char* expected;
  } cases[] = {
      {"a tick before the minute", "10:05", "2026-05-01T10:04:59.9999999+05:30", "Market open"},
      {"the minute has begun", "10:05", "2026-05-01T10:05:00+05:30", "Market Closed"},
      {"late close time", "23:59", "2026-05-01T23:58:59+05:30", "Market open"},
      {"after midnight", "23:59", "2026-05-02T00:00:01+05:30", "Market open"},
      {"close passed", "09:30", "2026-05-01T10:00:00+05:30", "Market Closed"},
      {"unreadable", "soon", "2026-05-01T10:00:00+05:30", "Invalid closetime"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarketStatus(c.closetime, At(c.now)), c.expected) << c.name;
  }
}

// Rows keep the server's order and carry name, times, result, status and id; the chart
// list gets the same markets, and the cache holds the body as received.
TEST(MarketGetTest, BuildsBothListsInServerOrder) {
  LobbyFixture f;
  const std::string body = LobbyFixture::Markets({{3, "Gamma", "09:00", "09:30", "123-6"},
                                                  {1, "Alpha", "11:00", "21:00"},
                                                  {2, "Beta", "11:00", "bad"}});
  f.OpenLobbyWith(body);
  EXPECT_EQ(f.state.MarketsData, body);
  struct Row {
    std::string name, time, result, status, id;
  } expected[] = {{"Gamma", "09:00 - 09:30", "123-6", "Market Closed", "3"},
                  {"Alpha", "11:00 - 21:00", "***-**-***", "Market open", "1"},
                  {"Beta", "11:00 - bad", "***-**-***", "Invalid closetime", "2"}};
  auto& list = static_cast<platform::ui::ListContainer&>(f.NodeAt(kRows));
  ASSERT_EQ(list.RowCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto texts = list.Row(i)->TextElements();
    EXPECT_EQ(texts[0]->text(), expected[i].name);
    EXPECT_EQ(texts[1]->text(), expected[i].time);
    EXPECT_EQ(texts[2]->text(), expected[i].result);
    EXPECT_EQ(texts[3]->text(), expected[i].status);
    EXPECT_EQ(texts[4]->text(), expected[i].id);
  }
  EXPECT_EQ(f.CountLogged("Invalid date format for closetime: bad"), 1);
  auto& charts = static_cast<platform::ui::ListContainer&>(f.NodeAt("ChartContainer"));
  ASSERT_EQ(charts.RowCount(), 3u);
  EXPECT_EQ(charts.Row(0)->TextElements()[0]->text(), "Gamma");
  EXPECT_EQ(charts.Row(0)->TextElements()[1]->text(), "3");
}

// A half whose time has passed has its button drawn as closed, and it still answers a
// tap; an open half keeps the active look. The server's order stays.
TEST(MarketGetTest, PassedHalvesLookClosed) {
  LobbyFixture f;
  f.OpenLobbyWith(LobbyFixture::Markets({{3, "Gamma", "09:00", "09:30"},
                                         {4, "Delta", "09:50", "17:00"},
                                         {1, "Alpha", "11:00", "21:00"}}));
  struct Row {
    const char* open;
    const char* close;
  } expected[] = {{"closed-half-button", "closed-half-button"},
                  {"closed-half-button", "primary-button"},
                  {"primary-button", "primary-button"}};
  for (int i = 0; i < 3; ++i) {
    const std::string row = std::string(kRows) + "/" + std::to_string(i) + "/";
    EXPECT_EQ(f.NodeAt(row + "OpenMaketOpen").layout().style_class, expected[i].open) << i;
    EXPECT_EQ(f.NodeAt(row + "OpenMaketClose").layout().style_class, expected[i].close) << i;
  }
  EXPECT_EQ(
      static_cast<platform::ui::Button&>(f.NodeAt(std::string(kRows) + "/0/OpenMaketOpen")).Press(),
      platform::ui::InputResult::kAccepted);
}

// "[]" clears both lists; a refused transfer keeps lists and cache; a body that is no
// array replaces the cache but leaves the lists as they were; accepted bodies are logged.
TEST(MarketGetTest, ReloadOutcomes) {
  LobbyFixture f;
  const std::string first = LobbyFixture::Markets({{1, "Alpha", "11:00", "21:00"}});
  f.OpenLobbyWith(first);
  auto& list = static_cast<platform::ui::ListContainer&>(f.NodeAt(kRows));
  auto& charts = static_cast<platform::ui::ListContainer&>(f.NodeAt("ChartContainer"));
  auto* market_get = f.screens.current()->FindComponent<MarketGet>();

  market_get->CallPUI();
  f.Answer("market.php", "oops", 500);
  EXPECT_EQ(f.state.MarketsData, first);
  EXPECT_EQ(list.RowCount(), 1u);

  market_get->CallPUI();
  f.Answer("market.php", "not json");
  EXPECT_EQ(f.state.MarketsData, "not json");
  EXPECT_EQ(list.RowCount(), 1u);

  market_get->CallPUI();
  f.Answer("market.php", "[]");
  EXPECT_EQ(f.state.MarketsData, "[]");
  EXPECT_EQ(list.RowCount(), 0u);
  EXPECT_EQ(charts.RowCount(), 0u);
  // Every body that passed the test is logged after the list's own prefix.
  EXPECT_EQ(f.CountLogged("market : not json"), 1);
  EXPECT_EQ(f.CountLogged("market : []"), 1);
  EXPECT_EQ(f.CountLogged("market : oops"), 0);
}

// The market request is an empty form, without a token field.
TEST(MarketGetTest, RequestCarriesNoFields) {
  LobbyFixture f;
  f.prefs.SetString("Token", "token-abcdefgh-123");
  f.OpenLobby();
  for (const auto& sent : f.http.sent()) {
    if (sent.request.url == "http://127.0.0.1:1/api/market.php") {
      EXPECT_TRUE(sent.request.fields.empty());
      return;
    }
  }
  ADD_FAILURE() << "no market request";
}

}  // namespace
}  // namespace client
