#include "client/history/my_birds_history.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/toggle.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::ListContainer;
using platform::ui::Toggle;

// One bet line of a reply, as the server writes it.
std::string Bet(std::string number,
                std::string market,
                int half,
                int panna,
                float amount,
                float winning,
                int status = 1) {
  return R"({"status":)" + std::to_string(status) + R"(,"marketname":")" + market +
         R"(","amount":)" + std::to_string(amount) + R"(,"panna":)" + std::to_string(panna) +
         R"(,"number":1,"numberstring":")" + number + R"(","opneclose":)" + std::to_string(half) +
         R"(,"time":"01-05-2026 10:15","winning":)" + std::to_string(winning) + "}";
}

std::string Page(const std::vector<std::string>& bets, int total_pages) {
  std::string lines;
  for (const std::string& bet : bets)
    lines += (lines.empty() ? "" : ",") + bet;
  return R"({"MarketdataHistroy":[)" + lines +
         R"(],"pagination":{"current_page":1,"total_pages":)" + std::to_string(total_pages) +
         R"(,"total_records":9}})";
}

class MyBirdsHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.prefs.SetString("Token", "token-abcdefgh-123");
    f_.OpenLobbyWith(LobbyFixture::Markets({{3, "Gamma", "11:00", "12:00"},
                                            {5, "Delta", "11:00", "12:00"},
                                            {7, "Omega", "11:00", "12:00"}}));
    f_.NodeAt("SidePanel").SetActive(true);
    f_.Tap("OpenMyBirds");
  }
  MyBirdsHistory& History() { return *f_.screens.current()->FindComponent<MyBirdsHistory>(); }
  ListContainer& Rows() { return static_cast<ListContainer&>(f_.NodeAt("MyBirdConatiner")); }
  ListContainer& Markets() { return static_cast<ListContainer&>(f_.NodeAt("ContainerPanel")); }
  // The fields of the newest history request.
  const std::vector<platform::FormField>& LastFields() {
    for (auto sent = f_.http.sent().rbegin(); sent != f_.http.sent().rend(); ++sent) {
      if (sent->request.url.ends_with("mybirds.php"))
        return sent->request.fields;
    }
    static const std::vector<platform::FormField> kNone;
    ADD_FAILURE() << "no history request";
    return kNone;
  }
  std::string SentFilter() {
    const auto& fields = LastFields();
    return fields.size() == 3 ? fields[1].value : "<no filter field>";
  }
  void SetFilter(const std::set<int>& toggles, const std::set<std::size_t>& market_rows) {
    f_.NodeAt("FillterPancel").SetActive(true);
    for (int t = 1; t <= 5; ++t) {
      f_.screens.current()
          ->FindAs<Toggle>("togelopen" + std::to_string(t))
          ->UserToggle(toggles.count(t) > 0);
    }
    for (std::size_t k = 0; k < Markets().RowCount(); ++k)
      Markets().Row(k)->FindAs<Toggle>("FilterMarketToggle")->UserToggle(market_rows.count(k) > 0);
  }

  LobbyFixture f_;
};

// Opening the history asks for page 1 with an empty filter; the filter panel lists the
// cached markets, each with its id as the row's third child.
TEST_F(MyBirdsHistoryTest, OpeningAsksForPageOneUnfiltered) {
  EXPECT_EQ(LastFields(),
            (std::vector<platform::FormField>{
                {"verToken", "token-abcdefgh-123"}, {"mysqlQuery", ""}, {"page", "1"}}));
  EXPECT_EQ(f_.LabelAt("MyBirdsHistory.ShowPage").text(), "1/1");
  ASSERT_EQ(Markets().RowCount(), 3u);
  EXPECT_EQ(static_cast<platform::ui::Label*>(Markets().Row(2)->Child(2))->text(), "7");
  EXPECT_TRUE(f_.NodeAt("LoadingPanel").active());
  f_.Answer("mybirds.php", Page({}, 1));
  f_.Advance(0.6);
  EXPECT_FALSE(f_.NodeAt("LoadingPanel").active());
}

// Every toggle alone, combinations and ticked markets give the documented clauses in
// toggle order then row order; apply starts again at page 1 and closes the filter.
TEST_F(MyBirdsHistoryTest, FilterTextOfEveryCase) {
  struct Case {
    const char* name;
    std::set<int> toggles;
    std::set<std::size_t> market_rows;
    const char* filter;
  } cases[] = {
      {"nothing", {}, {}, ""},
      {"open half", {1}, {}, " AND `openclose`='1'"},
      {"close half", {2}, {}, " AND `openclose`='2'"},
      {"state 1", {3}, {}, " AND `status`='1'"},
      {"state 2", {4}, {}, " AND `status`='2'"},
      {"state 0", {5}, {}, " AND `status`='0'"},
      {"both halves", {2, 1}, {}, " AND `openclose`='1' AND `openclose`='2'"},
      {"every state", {5, 3, 4}, {}, " AND `status`='1' AND `status`='2' AND `status`='0'"},
      {"one market", {}, {1}, " AND `market`='5'"},
      {"toggles 1 and 4, markets 3 and 7",
       {1, 4},
       {0, 2},
       " AND `openclose`='1' AND `status`='2' AND `market`='3' AND `market`='7'"},
  };
  for (const Case& c : cases) {
    SetFilter(c.toggles, c.market_rows);
    History().NextPage();  // the page is not reset by the filter alone
    const int logged = f_.CountLogged(std::string("Generated Query: ") + c.filter);
    f_.Tap("GetMarketIdFitter");
    EXPECT_EQ(SentFilter(), c.filter) << c.name;
    EXPECT_EQ(LastFields()[2].value, "1") << c.name;
    EXPECT_FALSE(f_.NodeAt("FillterPancel").active()) << c.name;
    EXPECT_EQ(f_.CountLogged(std::string("Generated Query: ") + c.filter), logged + 1) << c.name;
  }
}

// A market row whose id text is not a whole number adds nothing and is logged; reopening
// the history keeps the ticks of the markets still listed.
TEST_F(MyBirdsHistoryTest, MarketRowsThatCannotFilter) {
  SetFilter({}, {0, 1, 2});
  static_cast<platform::ui::Label*>(Markets().Row(0)->Child(2))->SetText("3 OR 1=1");
  static_cast<platform::ui::Label*>(Markets().Row(2)->Child(2))->SetText("-7");
  f_.Tap("GetMarketIdFitter");
  EXPECT_EQ(SentFilter(), " AND `market`='5'");
  EXPECT_EQ(f_.CountLogged("Text '3 OR 1=1' is not a valid integer."), 1);
  EXPECT_EQ(f_.CountLogged("Text '-7' is not a valid integer."), 1);

  History().ShowFilterMarkets();
  f_.Tap("GetMarketIdFitter");
  EXPECT_EQ(SentFilter(), " AND `market`='5'");
}

// Rows show number, market and half, time, label, and "-stake" in red for a bet that won
// nothing or "+winnings" in green; an empty or refused page shows the notice.
TEST_F(MyBirdsHistoryTest, RowsWithTheirColoursAndTheNotice) {
  f_.Answer("mybirds.php",
            Page({Bet("127", "Gamma", 1, 3, 50, 0), Bet("45", "Delta", 2, 2, 12.5f, 450)}, 1));
  ASSERT_EQ(Rows().RowCount(), 2u);
  struct Row {
    const char* number;
    const char* market;
    const char* label;
    const char* amount;
    platform::ui::Color colour;
  } expected[] = {{"127", "Gamma  (Open)", "Single Pana", "-50", {1, 0, 0, 1}},
                  {"45", "Delta  (Close)", "Jodi", "+450", {0, 1, 0, 1}}};
  for (std::size_t k = 0; k < 2; ++k) {
    const auto texts = Rows().Row(k)->TextElements();
    EXPECT_EQ(texts[0]->text(), expected[k].number);
    EXPECT_EQ(texts[1]->text(), expected[k].market);
    EXPECT_EQ(texts[2]->text(), "01-05-2026 10:15");
    EXPECT_EQ(texts[3]->text(), expected[k].label);
    EXPECT_EQ(texts[4]->text(), expected[k].amount);
    EXPECT_EQ(texts[4]->color(), expected[k].colour);
  }
  EXPECT_FALSE(f_.NodeAt("SHowErrorImage").active());

  struct Case {
    const char* name;
    std::string body;
  } empty[] = {{"empty page", Page({}, 1)},
               {"first line not to be shown", Page({Bet("1", "Gamma", 1, 1, 10, 0, 0)}, 1)},
               {"refusal", R"({"status":0,"message":"Invalid filter"})"}};
  for (const Case& c : empty) {
    History().GetMarketId();
    EXPECT_EQ(f_.LabelAt("SHowError").text(), "") << c.name;
    f_.Answer("mybirds.php", c.body);
    EXPECT_EQ(Rows().RowCount(), 0u) << c.name;
    EXPECT_TRUE(f_.NodeAt("SHowErrorImage").active()) << c.name;
    EXPECT_EQ(f_.LabelAt("SHowError").text(), "Data not Found") << c.name;
  }

  // A failed exchange leaves the list as it was and still stops the spinner.
  History().GetMarketId();
  f_.Answer("mybirds.php", Page({Bet("9", "Omega", 1, 1, 10, 0)}, 1));
  History().GetMarketId();
  f_.Answer("mybirds.php", "down", 503);
  EXPECT_EQ(Rows().RowCount(), 1u);
  f_.Advance(0.6);
  EXPECT_FALSE(f_.NodeAt("LoadingPanel").active());
}

// Next on the last page and back on page 1 send nothing; between them each press asks for
// its page and the page line follows the reply's page count.
TEST_F(MyBirdsHistoryTest, PagingAtBothEnds) {
  f_.Answer("mybirds.php", Page({Bet("1", "Gamma", 1, 1, 10, 0)}, 2));
  EXPECT_EQ(f_.LabelAt("MyBirdsHistory.ShowPage").text(), "1/2");
  f_.Tap("BackPage");
  EXPECT_EQ(f_.SentTo("mybirds.php"), 1u);
  f_.Tap("NextPage");
  EXPECT_EQ(LastFields()[2].value, "2");
  f_.Answer("mybirds.php", Page({Bet("2", "Gamma", 1, 1, 10, 0)}, 5));
  EXPECT_EQ(f_.LabelAt("MyBirdsHistory.ShowPage").text(), "2/5");
  for (int page = 3; page <= 5; ++page) {
    f_.Tap("NextPage");
    f_.Answer("mybirds.php", Page({Bet("3", "Gamma", 1, 1, 10, 0)}, 5));
  }
  EXPECT_EQ(f_.LabelAt("MyBirdsHistory.ShowPage").text(), "5/5");
  const std::size_t sent = f_.SentTo("mybirds.php");
  f_.Tap("NextPage");
  EXPECT_EQ(f_.SentTo("mybirds.php"), sent);
  f_.Tap("BackPage");
  EXPECT_EQ(LastFields()[2].value, "4");
}

}  // namespace
}  // namespace client
