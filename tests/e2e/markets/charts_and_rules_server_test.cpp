#include <gtest/gtest.h>

#include <string>

#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

// A market with results on a Wednesday of each of the last four weeks: its chart shows
// four weeks, with the declared result drawn in its day cell and later days empty.
TEST(ChartsAndRulesServerTest, FourWeeksOfResultsShowFourRows) {
  SignedInLobby lobby;
  ASSERT_TRUE(lobby.started());
  const std::string added =
      lobby.Admin({"add-market", "--name", "Night Star", "--open", "20:00", "--close", "21:00"});
  const std::string id = added.substr(added.find("market ") + 7, added.find(" Night") - 13);
  for (const char* day : {"2026-04-08", "2026-04-15", "2026-04-22", "2026-04-29"}) {
    lobby.Admin({"result", "--market", id, "--open", "123", "--day", day});
    lobby.Admin({"result", "--market", id, "--close", "459", "--day", day});
  }
  lobby.OpenLobby();
  auto* charts = lobby.screen().FindAs<platform::ui::ListContainer>("ChartContainer");
  ASSERT_NE(charts, nullptr);
  std::size_t row = charts->RowCount();
  for (std::size_t k = 0; k < charts->RowCount(); ++k) {
    if (charts->Row(k)->TextElements()[1]->text() == id)
      row = k;
  }
  ASSERT_LT(row, charts->RowCount()) << "no chart row for market " << id;

  lobby.Tap("OpenSidePanel");
  lobby.Tap("OpenChartList");
  lobby.Tap("ChartContainer/" + std::to_string(row) + "/CalendarIdd");
  EXPECT_EQ(lobby.Text("MarketNameShow"), "Night Star - Chart");
  auto* weeks = lobby.screen().FindAs<platform::ui::ListContainer>("CalendarContainer");
  ASSERT_TRUE(lobby.RunUntil([&] { return weeks->RowCount() > 0; }));
  ASSERT_EQ(weeks->RowCount(), 4u);
  const auto first = weeks->Row(0)->TextElements();
  EXPECT_EQ(first[0]->text(), "06-04-2026\nto\n12-04-2026");
  EXPECT_EQ(first[3]->text(), "1       4\n2 <b><size=22px>68</size></b> 5\n3       9");
  const auto last = weeks->Row(3)->TextElements();
  EXPECT_EQ(last[7]->text(), "");  // Sunday 3 May is still to come
  EXPECT_TRUE(lobby.screen().Find("ChartPanel")->IsShown());
}

// The rules entry fetches the operator's three rules once; reopening within the minute
// shows the stored copy without a second request.
TEST(ChartsAndRulesServerTest, RulesFromTheServerThenFromTheStore) {
  SignedInLobby lobby;
  ASSERT_TRUE(lobby.started());
  lobby.Admin({"rules", "--id", "2", "--text", "Second rule\\non two lines"});
  lobby.OpenLobby();
  lobby.Tap("OpenSidePanel");
  lobby.Tap("OpenRules");
  ASSERT_TRUE(lobby.RunUntil([&] { return !lobby.Text("RuleText1").empty(); }));
  EXPECT_EQ(lobby.Text("RuleText2"), "Second rule\non two lines");
  EXPECT_NE(lobby.Text("RuleText1").find("\nResults are declared soon after."), std::string::npos);
  EXPECT_FALSE(lobby.Text("RuleText3").empty());
  EXPECT_TRUE(lobby.prefs().GetString("GameRulesCache").starts_with(R"({"rules":[)"));

  lobby.screen().Find("RulesPanel")->SetActive(false);
  lobby.Tap("OpenSidePanel");
  lobby.Tap("OpenRules");
  ASSERT_TRUE(lobby.Settle());
  int rules_requests = 0;
  for (const auto& sent : lobby.sent())
    rules_requests += sent.endpoint.ends_with("getrules.php");
  EXPECT_EQ(rules_requests, 1);
}

}  // namespace
}  // namespace client
