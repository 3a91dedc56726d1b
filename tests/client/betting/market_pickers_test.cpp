#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/betting/show_market_betting_panel.h"
#include "client/foundation/store_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/list_container.h"
#include "tests/client/betting/betting_lobby.h"

namespace client {
namespace {

using platform::ui::Button;
using platform::ui::ListContainer;
using platform::ui::Node;

class MarketPickersTest : public BettingLobby {
 protected:
  void SetUp() override { Open(); }

  // Row `position` (from 1) of picker 1.
  Node& Row(int position) {
    return *At<ListContainer>("MarketContainer1").Row(static_cast<std::size_t>(position - 1));
  }
  Button& Half(int position, int half) {
    return *static_cast<Button*>(Row(position).Child(half == 1 ? 3 : 4));
  }
  bool Selected(int position, int half) {
    return Half(position, half).FindFirstOfKind<platform::ui::Image>()->picture().name ==
           kSelectBtnPicture;
  }
  std::string Time(int position, int half) {
    return Row(position).TextElements()[half == 1 ? 3 : 4]->text();
  }
};

// Picker 1 after a close-half entry of market 3: its close half is selected and cannot be
// tapped; its open half is selected only once 31 is in the selection.
TEST_F(MarketPickersTest, PlayedHalfIsSelectedAndLocked) {
  Enter(3, 2);
  Betting().getumber(3);
  Tap("ShowMarket1");
  ASSERT_TRUE(Shown("Picker1"));
  EXPECT_FALSE(Shown("Picker2"));
  ASSERT_EQ(At<ListContainer>("MarketContainer1").RowCount(), 6u);
  EXPECT_TRUE(Selected(3, 2));
  EXPECT_FALSE(Half(3, 2).interactive());
  EXPECT_FALSE(Selected(3, 1));
  EXPECT_TRUE(Half(3, 1).interactive());
  EXPECT_EQ(Row(3).TextElements()[1]->text(), "Time Bazar");

  Betting().AddMarketBetting(3, 1);
  Tap("ShowMarket1");
  EXPECT_TRUE(Selected(3, 1));
}

// Halves whose time has passed show 0:00 and cannot be tapped.
TEST_F(MarketPickersTest, PassedHalvesShowZeroAndAreLocked) {
  Enter(3, 1);
  Betting().getumber(3);
  Tap("ShowMarket1");
  EXPECT_EQ(Time(2, 1), "0:00");
  EXPECT_EQ(Time(2, 2), "0:00");
  EXPECT_FALSE(Half(2, 1).interactive());
  EXPECT_FALSE(Half(2, 2).interactive());
  EXPECT_EQ(Time(5, 1), "0:00");
  EXPECT_EQ(Time(5, 2), "17:00");
  EXPECT_TRUE(Half(5, 2).interactive());
}

// Tapping a half twice keeps it once in the selection and selected both times.
TEST_F(MarketPickersTest, TappingAHalfTwiceKeepsItOnce) {
  Enter(3, 1);
  Betting().getumber(3);
  Tap("ShowMarket1");
  Half(4, 1).Press();
  EXPECT_TRUE(Selected(4, 1));
  Half(4, 1).Press();
  EXPECT_TRUE(Selected(4, 1));
  EXPECT_EQ(state.betting.AddMarketbett, (std::vector<int>{31, 41}));
  Tap("SubmitAddMarket");
  EXPECT_FALSE(Shown("addmarketPanel"));
  EXPECT_EQ(TextAt("TotalMarket1"), "2");
}

// Picker 2 shows its drop-down part for the sangam games only.
TEST_F(MarketPickersTest, PickerTwoShowsTheSangamPartForSangamGames) {
  Enter(3, 1);
  for (int game : {16, 7}) {
    Betting().getumber(game);
    At<platform::ui::Panel>("EnterDigitActive").SetActive(true);
    Tap("ShowMarket2");
    EXPECT_EQ(At<platform::ui::Panel>("HideDropDown").active(), game == 16) << game;
    EXPECT_TRUE(Shown("Picker2"));
  }
}

// The pickers of other games fill their own containers: the ghara picker only lets the day
// go forward, the special-range picker lists the stored range.
TEST_F(MarketPickersTest, GharaAndRangePickersFollowTheirRules) {
  ListContainer ghara("MarketContainer", [] {
    auto row = std::make_unique<platform::ui::Panel>("GharaRow");
    for (int k = 0; k < 3; ++k)
      row->Add<platform::ui::Label>("Text" + std::to_string(k));
    row->Add<Button>("GetMarketIdGhara");
    return row;
  });
  ListContainer range("MarketContainer3", [] {
    auto row = std::make_unique<platform::ui::Panel>("RangeRow");
    row->Add<platform::ui::Label>("Name");
    row->Add<platform::ui::Label>("Id");
    return row;
  });
  auto& pickers = Screen().Attach<ShowMarketBettingPanel>(
      context, MarketPickerWidgets{.MarketContainer = &ghara, .MarketContainer3 = &range},
      Betting());
  state.SelectMarketl = 2;
  state.openclose = 1;
  state.marketIdd = {4};
  pickers.ShowMarket();
  ASSERT_EQ(ghara.RowCount(), 6u);
  for (int position = 1; position <= 4; ++position) {
    EXPECT_FALSE(ghara.Row(position - 1)->FindFirstOfKind<Button>()->interactive()) << position;
  }
  EXPECT_TRUE(ghara.Row(5)->FindFirstOfKind<Button>()->interactive());

  prefs.SetInt(keys::kStart, 3);
  prefs.SetInt(keys::kEnd, 5);
  pickers.ShowMarket3();
  ASSERT_EQ(range.RowCount(), 3u);
  EXPECT_EQ(range.Row(0)->TextElements()[0]->text(), "Time Bazar");
  EXPECT_EQ(range.Row(2)->TextElements()[1]->text(), "5");
}

}  // namespace
}  // namespace client
