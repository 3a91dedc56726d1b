#include "client/presentation/popup_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "client/foundation/panel_slots.h"
#include "client/foundation/side_menu.h"
#include "client/presentation/move_panel_with_animation.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Screen;

class PopupControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.screens.Register("Panels", [this](Screen& screen) {
      PanelSlots slots;
      for (std::size_t i = 0; i < panel_slot::kCount; ++i) {
        panels_.push_back(&screen.Add<Panel>("P" + std::to_string(i)));
        panels_.back()->SetActive(false);
        slots.push_back({i, panels_.back()});
      }
      shared_ = &screen.Add<Panel>("Shared7");
      shared_->SetActive(false);
      slots.push_back({7, shared_});
      exit_ = &screen.Add<Panel>("ExitPopup");
      exit_->SetActive(false);
      screen.Attach<PopupController>(PanelsByPlace(slots), exit_);
    });
    f_.screens.Load("Panels");
  }

  void PressBack() {
    f_.screens.PressBack();
    f_.loop.Tick(0.016);
  }

  LobbyFixture f_;
  std::vector<Panel*> panels_;
  Panel* shared_ = nullptr;  // a second panel at place 7
  Panel* exit_ = nullptr;
};

// The back key hides the lowest shown panel only; panel 24 asks to leave instead.
TEST_F(PopupControllerTest, BackKeyPrecedence) {
  struct Case {
    const char* name;
    std::set<int> shown;
    std::set<int> shown_after;
    bool exit_shown;
  } cases[] = {
      {"lower first", {3, 24}, {24}, false},
      {"only home", {24}, {24}, true},
      {"nothing shown", {}, {}, false},
      {"two ordinary", {7, 5}, {7}, false},
  };
  for (const Case& c : cases) {
    exit_->SetActive(false);
    for (int i = 0; i < 25; ++i)
      panels_[i]->SetActive(c.shown.count(i) > 0);
    PressBack();
    std::set<int> shown_after;
    for (int i = 0; i < 25; ++i) {
      if (panels_[i]->active())
        shown_after.insert(i);
    }
    EXPECT_EQ(shown_after, c.shown_after) << c.name;
    EXPECT_EQ(exit_->active(), c.exit_shown) << c.name;
  }
  EXPECT_EQ(f_.CountLogged("Back button pressed"), 4);
  EXPECT_EQ(f_.CountLogged("24i"), 1);
}

// A panel that shares its place with another is closed at that place, whichever of the two
// is shown.
TEST_F(PopupControllerTest, SharedPlaceClosesItsShownPanel) {
  panels_[24]->SetActive(true);
  panels_[9]->SetActive(true);
  shared_->SetActive(true);
  PressBack();
  EXPECT_FALSE(shared_->active());
  EXPECT_TRUE(panels_[9]->active());
  EXPECT_EQ(f_.CountLogged("7i"), 1);
}

// In the Lobby, back closes the open game menu first, then asks to leave; confirming quits.
TEST(LobbyBackKeyTest, MenuThenExitConfirmation) {
  LobbyFixture f;
  f.OpenLobby();
  f.NodeAt("SelectMakretType").SetActive(true);
  f.screens.PressBack();
  f.loop.Tick(0.016);
  EXPECT_FALSE(f.NodeAt("SelectMakretType").active());
  EXPECT_FALSE(f.NodeAt("ExitPopup").active());
  f.screens.PressBack();
  f.loop.Tick(0.016);
  EXPECT_TRUE(f.NodeAt("ExitPopup").active());
  EXPECT_TRUE(f.NodeAt("MarketListPanel").active());
  EXPECT_EQ(f.Tap("exitGame"), platform::ui::InputResult::kAccepted);
  EXPECT_TRUE(f.screens.QuitRequested());
  EXPECT_EQ(f.CountLogged("Quit Game"), 1);
}

// Charts slides the side panel out of sight: the first back press closes the charts, the
// next asks to leave, as nothing else is left on screen.
TEST(LobbyBackKeyTest, SidePanelMovedOutTakesNoBackPress) {
  LobbyFixture f;
  f.OpenLobby();
  EXPECT_EQ(f.Tap("OpenSidePanel"), platform::ui::InputResult::kAccepted);
  EXPECT_EQ(f.Tap("OpenChartList"), platform::ui::InputResult::kAccepted);
  f.Advance(1);
  EXPECT_FALSE(f.NodeAt("SidePanel").active());
  f.screens.PressBack();
  f.loop.Tick(0.016);
  EXPECT_FALSE(f.NodeAt("ChartListPanel").active());
  EXPECT_FALSE(f.NodeAt("ExitPopup").active());
  f.screens.PressBack();
  f.loop.Tick(0.016);
  EXPECT_TRUE(f.NodeAt("ExitPopup").active());

  // Opened again, it is back in place and shown.
  EXPECT_EQ(f.Tap("OpenSidePanel"), platform::ui::InputResult::kAccepted);
  EXPECT_TRUE(f.NodeAt("SidePanel").IsShown());
  EXPECT_EQ(f.NodeAt("SidePanel").offset(), MovePanelWithAnimation::kInPlace);
}

// Every side-menu entry that opens a panel: one back press closes what it showed, and
// nothing else; the next asks to leave.
TEST(LobbyBackKeyTest, EachSideMenuPanelClosesWithOneBackPress) {
  namespace menu = side_menu;
  for (std::string_view entry : {menu::kSettings, menu::kPayoutDetails, menu::kDeposit,
                                 menu::kDepositHistory, menu::kWithdrawal, menu::kUnclearWallet,
                                 menu::kBetHistory, menu::kInbox, menu::kCharts, menu::kRules}) {
    SCOPED_TRACE(entry);
    LobbyFixture f;
    f.OpenLobby();
    Node& panels = f.NodeAt("Panels");
    std::set<const Node*> shown_before;
    for (std::size_t i = 0; i < panels.ChildCount(); ++i)
      if (panels.Child(i)->active())
        shown_before.insert(panels.Child(i));
    ASSERT_EQ(f.Tap("OpenSidePanel"), platform::ui::InputResult::kAccepted);
    ASSERT_EQ(f.Tap(std::string("SideMenu/") + std::string(entry)),
              platform::ui::InputResult::kAccepted);
    f.Advance(1);
    std::vector<const Node*> opened;
    for (std::size_t i = 0; i < panels.ChildCount(); ++i) {
      const Node* panel = panels.Child(i);
      // The spinner of a load still in flight is not a panel: it ends with the reply.
      if (panel->active() && !shown_before.contains(panel) && panel->name() != "LoadingPanel")
        opened.push_back(panel);
    }
    ASSERT_FALSE(opened.empty());

    f.screens.PressBack();
    f.loop.Tick(0.016);
    for (const Node* panel : opened)
      EXPECT_FALSE(panel->active()) << panel->name();
    EXPECT_FALSE(f.NodeAt("ExitPopup").active());
    f.screens.PressBack();
    f.loop.Tick(0.016);
    EXPECT_TRUE(f.NodeAt("ExitPopup").active());
  }
}

}  // namespace
}  // namespace client
