#include "client/markets/market_betting.h"

#include <gtest/gtest.h>

#include <set>

#include "client/betting/manage_betting_panel.h"
#include "client/markets/panna_get_api.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

// The clock reads 10:00. Market 1's open half has closed, market 2 is fully open, market 3
// has an unreadable open time, market 6 has closed for the day.
const std::vector<MarketSpec> kMarkets = {
    {1, "Alpha", "09:59", "21:00"}, {2, "Beta", "11:00", "12:00"}, {3, "Gamma", "soon", "21:00"},
    {4, "Delta", "11:00", "12:00"}, {5, "Eps", "11:00", "12:00"},  {6, "Zeta", "08:00", "09:00"}};

class MarketBettingTest : public ::testing::Test {
 protected:
  void SetUp() override { f_.OpenLobbyWith(LobbyFixture::Markets(kMarkets)); }

  std::string Row(int id) { return "MarketGet.MarketContainer/" + std::to_string(id - 1); }
  void Enter(int id, const char* button) { f_.Tap(Row(id) + "/" + button); }
  bool MenuShown() { return f_.NodeAt("SelectMakretType").active(); }
  std::set<int> HiddenCodes() {
    std::set<int> hidden;
    auto& rows = static_cast<platform::ui::ListContainer&>(f_.NodeAt("PannaGetAPi.Container"));
    for (std::size_t i = 0; i < rows.RowCount(); ++i) {
      if (!rows.Row(i)->active())
        hidden.insert(static_cast<int>(i) + 1);
    }
    return hidden;
  }

  LobbyFixture f_;
};

// After the open time the open button is refused for 1 s with "Market Closed" while the
// selection still records the attempt; the close button of the same market is accepted.
TEST_F(MarketBettingTest, OpenHalfRefusedAfterOpenTimeCloseHalfAccepted) {
  Enter(1, "OpenMaketOpen");
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(f_.LabelAt("ErrorPanel/ErrorText").text(), "Market Closed");
  EXPECT_EQ(f_.state.SelectMarketl, 1);
  EXPECT_EQ(f_.state.openclose, 1);
  EXPECT_EQ(f_.state.MarketType, 1);
  f_.Advance(0.9);
  EXPECT_TRUE(f_.NodeAt("ErrorPanel").active());
  f_.Advance(0.1);
  EXPECT_FALSE(f_.NodeAt("ErrorPanel").active());

  Enter(1, "OpenMaketClose");
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(f_.state.MarketType, 2);
  EXPECT_EQ(f_.state.openclose, 2);
  EXPECT_EQ(f_.LabelAt("Marketname4").text(), "Alpha  (Close)");
  EXPECT_EQ(f_.CountLogged("SelectMarketl1"), 2);
  EXPECT_EQ(f_.CountLogged("Market Closed"), 1);
  EXPECT_EQ(f_.CountLogged("Market half open"), 1);
}

// A half whose time has passed or cannot be read is refused; the menu stays closed.
TEST_F(MarketBettingTest, RefusedEntries) {
  struct Case {
    const char* name;
    int id;
    const char* button;
  } cases[] = {{"unreadable open time", 3, "OpenMaketOpen"},
               {"close time passed", 6, "OpenMaketClose"}};
  for (const Case& c : cases) {
    Enter(c.id, c.button);
    EXPECT_FALSE(MenuShown()) << c.name;
    EXPECT_EQ(f_.LabelAt("ErrorPanel/ErrorText").text(), "Market Closed") << c.name;
  }
}

// The close half hides exactly the open-only game types; the next open-half entry, on any
// market, shows them again.
TEST_F(MarketBettingTest, CloseHalfHidesOpenOnlyGames) {
  Enter(2, "OpenMaketClose");
  EXPECT_EQ(HiddenCodes(), (std::set<int>{2, 12, 13, 14, 16, 17, 18, 25}));
  EXPECT_EQ(f_.CountLogged("12tuev"), 1);
  Enter(4, "OpenMaketOpen");
  EXPECT_EQ(HiddenCodes(), (std::set<int>{25}));  // position 24: not the "start" market
  EXPECT_EQ(f_.LabelAt("Marketname4").text(), "Delta  (Open)");
  EXPECT_EQ(f_.CountLogged("market full open"), 1);
}

// The 25th menu row is offered only on the open half of the market stored as "start".
TEST_F(MarketBettingTest, Position24RowFollowsStart) {
  f_.prefs.SetInt("start", 5);
  struct Case {
    int id;
    bool shown;
  } cases[] = {{5, true}, {4, false}, {5, true}};
  for (const Case& c : cases) {
    Enter(c.id, "OpenMaketOpen");
    EXPECT_EQ(HiddenCodes().count(25) == 0, c.shown) << "market " << c.id;
  }
}

// A market missing from the cache records the id and opens nothing.
TEST_F(MarketBettingTest, UnknownMarketOpensNothing) {
  f_.screens.current()->FindComponent<MarketBetting>()->OpenMaket(99, 1);
  EXPECT_EQ(f_.state.SelectMarketl, 99);
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(f_.NodeAt("ErrorPanel").active());
}

// Menu rows show the server's names in its order; a tap hands the row's code on.
TEST_F(MarketBettingTest, MenuRowStartsItsGameType) {
  Enter(2, "OpenMaketOpen");
  EXPECT_EQ(f_.state.PananaDataSave, LobbyFixture::GameTypes());
  EXPECT_EQ(f_.LabelAt("PannaGetAPi.Container/2/GameName").text(), "Game 3");
  EXPECT_EQ(f_.Tap("PannaGetAPi.Container/2"), platform::ui::InputResult::kAccepted);
  EXPECT_EQ(f_.screens.current()->FindComponent<ManageBettingPanel>()->chosen_code(), 3);
  auto* icon =
      f_.screens.current()->FindAs<platform::ui::Image>("PannaGetAPi.Container/2/GameIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->picture().name, "game3");
}

// A failed menu load keeps the rows; a reload rebuilds them all visible.
TEST_F(MarketBettingTest, MenuReloads) {
  Enter(2, "OpenMaketClose");
  auto* panna = f_.screens.current()->FindComponent<PannaGetAPi>();
  panna->CallPUI();
  f_.Answer("getpanna.php", "", 500);
  EXPECT_EQ(HiddenCodes().size(), 8u);
  panna->CallPUI();
  f_.Answer("getpanna.php", LobbyFixture::GameTypes(3));
  EXPECT_TRUE(HiddenCodes().empty());
  EXPECT_EQ(
      static_cast<platform::ui::ListContainer&>(f_.NodeAt("PannaGetAPi.Container")).RowCount(), 3u);
}

}  // namespace
}  // namespace client
