#include "client/markets/game_rules_fetcher.h"

#include <gtest/gtest.h>

#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

constexpr char kThreeRules[] =
    R"([{"id":"1","pannaname":"Bets close at the open time.\\nResults follow."},)"
    R"({"id":"2","pannaname":"Two"},{"id":"3","pannaname":"Three"},{"id":"4","pannaname":"Four"}])";

class GameRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { f_.OpenLobbyWith(LobbyFixture::Markets({})); }

  void OpenRules() {
    f_.NodeAt("SidePanel").SetActive(true);
    f_.Tap("OpenRules");
  }
  std::string Rule(int k) { return f_.LabelAt("RuleText" + std::to_string(k)).text(); }

  LobbyFixture f_;
};

// Opening the rules fetches them with the token field "Token", stores the enclosed answer
// with the running time, and shows the first three with escaped breaks turned into lines.
TEST_F(GameRulesTest, FetchStoresAndShowsThreeRules) {
  f_.prefs.SetString("Token", "token-abcdefgh-123");
  f_.Advance(12.5);
  OpenRules();
  EXPECT_TRUE(f_.NodeAt("RulesPanel").IsShown());
  ASSERT_EQ(f_.SentTo("getrules.php"), 1u);
  EXPECT_EQ(f_.http.sent().back().request.fields,
            (std::vector<platform::FormField>{{"Token", "token-abcdefgh-123"}}));
  f_.Answer("getrules.php", kThreeRules, 201);
  EXPECT_EQ(Rule(1), "Bets close at the open time.\nResults follow.");
  EXPECT_EQ(Rule(2), "Two");
  EXPECT_EQ(Rule(3), "Three");
  EXPECT_EQ(f_.prefs.GetString("GameRulesCache"), std::string(R"({"rules":)") + kThreeRules + "}");
  EXPECT_EQ(f_.prefs.GetString("GameRulesLastFetch"), "12.5");
}

// Two openings 30 s apart send one request; 61 s apart, two. A stored time that is no
// number counts as no stored copy.
TEST_F(GameRulesTest, StoredCopyIsFreshForSixtySeconds) {
  struct Case {
    const char* name;
    double gap;
    std::size_t requests;
  } cases[] = {{"30 s apart", 30, 1}, {"61 s apart", 61, 2}};
  for (const Case& c : cases) {
    LobbyFixture f;
    f.OpenLobbyWith(LobbyFixture::Markets({}));
    auto* rules = f.screens.current()->FindComponent<GameRulesFetcher>();
    rules->LoadRules();
    f.Answer("getrules.php", kThreeRules);
    f.LabelAt("RuleText2").SetText("changed");
    f.Advance(c.gap, 1);
    rules->LoadRules();
    EXPECT_EQ(f.SentTo("getrules.php"), c.requests) << c.name;
    if (c.requests == 1) {
      EXPECT_EQ(f.LabelAt("RuleText2").text(), "Two") << c.name;
      EXPECT_EQ(f.CountLogged("Using cached game rules"), 1) << c.name;
    }
  }

  f_.prefs.SetString("GameRulesCache", R"({"rules":[]})");
  f_.prefs.SetString("GameRulesLastFetch", "soon");
  OpenRules();
  EXPECT_EQ(f_.SentTo("getrules.php"), 1u);
}

// A copy stored at running time 5000 by an earlier run is shown without a request until
// this run's running time passes 5060.
TEST_F(GameRulesTest, CopyFromAnEarlierRunStaysFreshUntilItsTimePlusSixty) {
  f_.prefs.SetString("GameRulesCache", std::string(R"({"rules":)") + kThreeRules + "}");
  f_.prefs.SetString("GameRulesLastFetch", "5000");
  auto* rules = f_.screens.current()->FindComponent<GameRulesFetcher>();
  rules->LoadRules();
  EXPECT_EQ(Rule(3), "Three");
  f_.Advance(5059, 1);
  rules->LoadRules();
  EXPECT_EQ(f_.SentTo("getrules.php"), 0u);
  f_.Advance(2, 1);
  rules->LoadRules();
  EXPECT_EQ(f_.SentTo("getrules.php"), 1u);
}

// One rule empties the other two texts; an answer that is no array of rules is still
// stored but changes no text; a failed transfer is logged and stores nothing.
TEST_F(GameRulesTest, AnswersThatAreNotThreeRules) {
  auto* rules = f_.screens.current()->FindComponent<GameRulesFetcher>();
  rules->LoadRules();
  f_.Answer("getrules.php", kThreeRules);
  f_.Advance(61, 1);
  rules->LoadRules();
  f_.Answer("getrules.php", R"([{"id":"9","pannaname":"Only"}])");
  EXPECT_EQ(Rule(1), "Only");
  EXPECT_EQ(Rule(2), "");
  EXPECT_EQ(Rule(3), "");

  for (const char* body : {R"({"id":"9","pannaname":"Object"})", "not json", "null"}) {
    f_.Advance(61, 1);
    rules->LoadRules();
    f_.Answer("getrules.php", body);
    EXPECT_EQ(Rule(1), "Only") << body;
    EXPECT_EQ(f_.prefs.GetString("GameRulesCache"), std::string(R"({"rules":)") + body + "}");
  }
  EXPECT_EQ(f_.CountLogged("No rules found in JSON."), 3);

  f_.Advance(61, 1);
  const std::string stored_time = f_.prefs.GetString("GameRulesLastFetch");
  rules->LoadRules();
  f_.http.AnswerOldestTo("getrules.php", test_support::ScriptedHttpClient::Failure("timed out"));
  f_.loop.Tick(0);
  EXPECT_EQ(f_.CountLogged("API Error: timed out"), 1);
  EXPECT_EQ(f_.prefs.GetString("GameRulesLastFetch"), stored_time);
}

// Breaks are turned into line breaks and carriage returns; other backslashes stay.
TEST(GameRulesFormatTest, EscapedBreaks) {
  EXPECT_EQ(GameRulesFetcher::FormatText(""), "");
  EXPECT_EQ(GameRulesFetcher::FormatText("a\\nb\\rc\\td"), "a\nb\rc\\td");
  EXPECT_EQ(GameRulesFetcher::FormatText("\\\\n"), "\\\n");
}

}  // namespace
}  // namespace client
