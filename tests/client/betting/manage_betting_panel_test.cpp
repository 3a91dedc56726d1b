#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/betting/bet_grid.h"
#include "client/betting/manage_betting_panel.h"
#include "client/foundation/game_catalog.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"
#include "tests/client/betting/betting_lobby.h"

namespace client {
namespace {

using platform::ui::Label;
using platform::ui::Node;
using platform::ui::NodeKind;
using platform::ui::Panel;

class ManageBettingPanelTest : public BettingLobby {
 protected:
  void SetUp() override {
    Open();
    Enter(3, 1);
  }

  std::vector<Node*> Cells() {
    Panel& grid = At<Panel>("BetInputcontainer");
    std::vector<Node*> cells;
    for (std::size_t k = 0; k < grid.ChildCount(); ++k)
      cells.push_back(grid.Child(k));
    return cells;
  }
  std::vector<std::string> Headers() {
    std::vector<std::string> texts;
    for (Node* cell : Cells()) {
      if (cell->name() == "MakeButtonSInglePerferb")
        texts.push_back(cell->TextElements()[0]->text());
    }
    return texts;
  }
  std::vector<std::string> Numbers() {
    std::vector<std::string> texts;
    for (Node* cell : Cells()) {
      if (cell->name() == "InputPerfab")
        texts.push_back(cell->TextElements()[0]->text());
    }
    return texts;
  }
  std::size_t Count(std::string_view name) {
    const std::vector<Node*> cells = Cells();
    return std::count_if(cells.begin(), cells.end(), [&](Node* c) { return c->name() == name; });
  }
};

// Each grid game lays out the cells of its table as the grid builder gives them, with one
// amount field per number; the panna games are grouped by ank with headers 0 to 9.
TEST_F(ManageBettingPanelTest, GridGamesLayOutTheirTables) {
  for (const GameType& game : GameCatalog()) {
    if (game.entry != EntryScreen::kGrid)
      continue;
    SCOPED_TRACE(game.label);
    const std::vector<GridCell> expected = BuildGridCells(game.code, game.table, game.zeronumber);
    Betting().getumber(game.code);
    ASSERT_EQ(Cells().size(), expected.size());
    EXPECT_EQ(Count("MakeButtonSInglePerferb"),
              static_cast<std::size_t>(std::count_if(
                  expected.begin(), expected.end(),
                  [](const GridCell& c) { return c.kind == GridCellKind::kHeader; })));
    const auto first_number = std::find_if(expected.begin(), expected.end(), [](const GridCell& c) {
      return c.kind == GridCellKind::kNumber;
    });
    ASSERT_NE(first_number, expected.end());
    EXPECT_EQ(Numbers().front(), first_number->text);
    EXPECT_EQ(Numbers().back(), expected.back().text);
    EXPECT_EQ(AmountFields().size(), game.table.size());
    EXPECT_TRUE(Shown("BettingNumberPanel"));
  }
  Betting().getumber(3);
  EXPECT_EQ(Headers(),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  // Header and blank share a line of the two-column grid, so every group starts a line.
  EXPECT_EQ(At<Panel>("BetInputcontainer").layout().grid_columns, 2);
}

struct ChoiceCase {
  const char* name;
  int code;
  const char* entry_panel;
  std::vector<const char*> extras;
  const char* EnterAnk;
  const char* EnterPanan;
};

// A game choice opens its entry panel with its extra parts and prompts, and names the game.
TEST_F(ManageBettingPanelTest, GameChoiceOpensItsPanelWithItsParts) {
  const ChoiceCase cases[] = {
      {"pana_family", 6, "BettingAnkPanel", {}, "", "Enter Digit"},
      {"sp_dp_tp", 7, "BettingAnkPanel", {"SPDPTPPanel"}, "", "Enter Digit"},
      {"mera_pana", 8, "BettingAnkPanel", {"SPDPTPPanel", "maraPannapanel"}, "", "Enter Digit"},
      {"digit_base_jodi", 14, "BettingAnkPanel", {"OddEvenPanel"}, "", "Enter Digit"},
      {"half_sangam_a",
       16,
       "BettingAnkPanel",
       {"SamgamPanel"},
       "Enter Opne Pana : ",
       "Enter  Close ANK : "},
      {"half_sangam_b",
       17,
       "BettingAnkPanel",
       {"SamgamPanel"},
       "Enter Opne ANK : ",
       "Enter Close Pana :"},
      {"full_sangam",
       18,
       "BettingAnkPanel",
       {"SamgamPanel"},
       "Enter Open Pana : ",
       "Enter Close Pana :"},
      {"cp_sangam",
       26,
       "BettingAnkPanel",
       {"SamgamPanel"},
       "Enter First CP : ",
       "Enter Second CP :"},
      {"single_pana", 3, "BettingNumberPanel", {}, "", "Enter Digit"},
  };
  const char* all_extras[] = {"OddEvenPanel", "SPDPTPPanel", "maraPannapanel", "MOTORPanel",
                              "SamgamPanel"};
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    At<Panel>("BettingAnkPanel").SetActive(false);
    At<Panel>("BettingNumberPanel").SetActive(false);
    Betting().getumber(c.code);
    EXPECT_TRUE(Shown(c.entry_panel));
    for (const char* extra : all_extras) {
      const bool wanted = std::find_if(c.extras.begin(), c.extras.end(), [&](const char* e) {
                            return std::string_view(e) == extra;
                          }) != c.extras.end();
      EXPECT_EQ(At<Panel>(extra).active(), wanted) << extra;
    }
    EXPECT_EQ(TextAt("EnterAnk"), c.EnterAnk);
    EXPECT_EQ(TextAt("EnterPanan"), c.EnterPanan);
    EXPECT_EQ(TextAt("PannaShow1"), "( Game " + std::to_string(c.code) + " )");
    EXPECT_EQ(state.betting.ANkNUmber, c.code);
  }
  Betting().getumber(15);
  EXPECT_EQ(TextAt("BigOdd1"), "Odd");
  EXPECT_EQ(TextAt("BigOdd2"), "Even");
}

// A code outside the catalogue keeps the game being played but still registers the half.
TEST_F(ManageBettingPanelTest, CodeOutsideTheCatalogueKeepsTheGame) {
  Betting().getumber(3);
  Betting().getumber(27);
  EXPECT_EQ(state.betting.ANkNUmber, 3);
  EXPECT_EQ(Betting().chosen_code(), 27);
  EXPECT_EQ(state.betting.AddMarketbett, std::vector<int>{31});
}

// The ghara game plays without a market selection, yet both market totals read 1.
TEST_F(ManageBettingPanelTest, JodiGharaLeavesTheSelectionEmpty) {
  Betting().getumber(3);
  Betting().getumber(11);
  EXPECT_TRUE(state.betting.AddMarketbett.empty());
  EXPECT_TRUE(state.betting.ActiveGhara);
  EXPECT_EQ(TextAt("TotalMarket1"), "1");
  EXPECT_EQ(TextAt("TotalMarket2"), "1");
}

// Amount fields stay locked until 0.1 s after the last scroll movement.
TEST_F(ManageBettingPanelTest, ScrollingLocksAmountFieldsUntilTheLastMovementSettles) {
  Betting().getumber(3);
  auto& scroll = At<platform::ui::ScrollView>("scrollRect");
  auto locked = [&] { return !AmountFields().front()->interactive(); };
  scroll.UserScroll(0, 0.8);
  EXPECT_TRUE(locked());
  Advance(0.06, 0.02);
  scroll.UserScroll(0, 0.6);
  Advance(0.08, 0.02);
  EXPECT_TRUE(locked());
  Advance(0.04, 0.02);
  EXPECT_FALSE(locked());
  const auto fields = AmountFields();
  EXPECT_TRUE(
      std::all_of(fields.begin(), fields.end(), [](auto* field) { return field->interactive(); }));
}

// The typical bet: the fields go in the documented order with the entered market-half.
TEST_F(ManageBettingPanelTest, SubmitPostsTheGridLinesInTheDocumentedOrder) {
  Betting().getumber(3);
  Stake("127", "10");
  Stake("136", "20");
  Tap("Submit");
  const auto bets = RequestsTo("betplace.php");
  ASSERT_EQ(bets.size(), 1u);
  std::vector<std::string> names;
  for (const auto& field : bets[0].fields)
    names.push_back(field.name);
  EXPECT_EQ(names, (std::vector<std::string>{"verToken", "second", "SelectBtn", "MarketCount",
                                             "market", "amount", "panna", "opneclose"}));
  EXPECT_EQ(FieldOf(bets[0], "second"), "0");
  EXPECT_EQ(FieldOf(bets[0], "SelectBtn"),
            R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})");
  EXPECT_EQ(FieldOf(bets[0], "MarketCount"), "31");
  EXPECT_EQ(FieldOf(bets[0], "market"), "3");
  EXPECT_EQ(FieldOf(bets[0], "amount"), "30");
  EXPECT_EQ(FieldOf(bets[0], "panna"), "3");
  EXPECT_EQ(FieldOf(bets[0], "opneclose"), "1");
}

// A second market-half from picker 1 doubles the amount; numbers go without leading zeros.
TEST_F(ManageBettingPanelTest, SecondMarketHalfMultipliesTheAmount) {
  Betting().getumber(2);
  Stake("05", "10");
  Betting().AddMarketBetting(5, 2);
  Tap("Submit");
  const auto bets = RequestsTo("betplace.php");
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(FieldOf(bets[0], "MarketCount"), "31,52");
  EXPECT_EQ(FieldOf(bets[0], "amount"), "20");
  EXPECT_EQ(FieldOf(bets[0], "SelectBtn"), R"({"bets":[{"value":10,"index":"5"}]})");
}

// While the bet is in flight the submit button is busy and presses send nothing more; the
// first press after the reply sends again.
TEST_F(ManageBettingPanelTest, DoublePressWhileInFlightSendsOneRequest) {
  Betting().getumber(3);
  Stake("127", "10");
  Tap("Submit");
  EXPECT_EQ(Tap("Submit"), platform::ui::InputResult::kNotInteractive);
  Betting().Submit();
  Betting().BettingArrayTo();
  EXPECT_EQ(RequestsTo("betplace.php").size(), 1u);
  EXPECT_FALSE(At<platform::ui::Button>("BettingArrayTo").interactive());

  Answer("betplace.php", R"([{"status":0,"message":"Market closed for bets"}])");
  EXPECT_TRUE(At<platform::ui::Button>("Submit").interactive());
  EXPECT_EQ(Tap("Submit"), platform::ui::InputResult::kAccepted);
  EXPECT_EQ(RequestsTo("betplace.php").size(), 2u);
}

// A failed transfer also frees the submit button, and the slip can be sent again.
TEST_F(ManageBettingPanelTest, FailedTransferFreesTheSubmitButton) {
  Betting().getumber(3);
  Stake("127", "10");
  Tap("Submit");
  http.AnswerOldestTo("betplace.php",
                      test_support::ScriptedHttpClient::Failure("connection refused"));
  loop.Tick(0);
  EXPECT_TRUE(At<platform::ui::Button>("Submit").interactive());
  EXPECT_EQ(Banner(), "");
}

// An accepted bet: balances from the reply, the message, an empty grid, the selection back
// to the entered half, both drop-downs on "Open".
TEST_F(ManageBettingPanelTest, AcceptedBetResetsTheSlip) {
  Betting().getumber(3);
  Stake("127", "10");
  Betting().AddMarketBetting(5, 2);
  At<platform::ui::Dropdown>("dropdown").UserSelect(1);
  Tap("Submit");
  Answer("betplace.php",
         R"([{"status":1,"wallet":940,"WinAmount":20.5,"UnclearWallet":3,"betamount":60,)"
         R"("message":"Bet placed successfully"}])");
  EXPECT_EQ(state.wallet.GetDepositWallet(), 940);
  EXPECT_EQ(state.wallet.GetWinWallet(), 20.5f);
  EXPECT_EQ(state.wallet.GetBetAmount(), 60);
  EXPECT_EQ(Banner(), "Bet placed successfully");
  EXPECT_EQ(TextAt("HomeMainWallet"), "960.5");
  EXPECT_EQ(state.betting.AddMarketbett, std::vector<int>{31});
  const auto fields = AmountFields();
  EXPECT_EQ(fields.size(), 120u);
  EXPECT_TRUE(
      std::all_of(fields.begin(), fields.end(), [](auto* field) { return field->text().empty(); }));
  EXPECT_EQ(At<platform::ui::Dropdown>("dropdown").value(), 0);
  Advance(3.1);
  EXPECT_EQ(Banner(), "");
}

// The slip's own checks spare a request and say why.
TEST_F(ManageBettingPanelTest, SlipChecksSpareTheRequest) {
  struct Case {
    const char* name;
    float deposit;
    const char* amount;
    const char* banner;
  };
  const Case cases[] = {
      {"wallet_below_stake", 5, "10", "user wallet not enough"},
      {"nothing_entered", 1000, "", "Please Enter Amount"},
      {"amount_not_whole", 1000, "4.5", "Please Enter Amount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.wallet.SetDepositWallet(c.deposit);
    Betting().getumber(3);
    AmountFields()[0]->SetText(c.amount);
    Tap("Submit");
    EXPECT_EQ(Banner(), c.banner);
    EXPECT_TRUE(RequestsTo("betplace.php").empty());
  }
}

// The drop-down decides the half sent, once the user has changed it.
TEST_F(ManageBettingPanelTest, DropDownBackToOpenSendsTheOpenHalf) {
  Enter(5, 2);
  Betting().getumber(3);
  Stake("127", "10");
  auto& dropdown = At<platform::ui::Dropdown>("dropdown");
  dropdown.UserSelect(1);
  dropdown.UserSelect(0);
  Tap("Submit");
  EXPECT_EQ(FieldOf(RequestsTo("betplace.php").at(0), "opneclose"), "1");
  EXPECT_EQ(FieldOf(RequestsTo("betplace.php").at(0), "MarketCount"), "52");
}

// On the close half the drop-downs read "Close", the half the bet sends, also after they
// are reset; games played on the open half only show no drop-down.
TEST_F(ManageBettingPanelTest, DropDownsShowTheHalfTheBetSends) {
  Enter(5, 2);
  Betting().getumber(3);
  for (const char* path : {"dropdown", "dropdown1"}) {
    auto& dropdown = At<platform::ui::Dropdown>(path);
    EXPECT_TRUE(dropdown.active()) << path;
    EXPECT_EQ(dropdown.options().at(dropdown.value()), "Close") << path;
  }
  Betting().resetOpen();
  auto& dropdown = At<platform::ui::Dropdown>("dropdown");
  EXPECT_EQ(dropdown.options().at(dropdown.value()), "Close");
  // Picking the half it shows changes nothing.
  dropdown.UserSelect(1);
  Stake("127", "10");
  Tap("Submit");
  EXPECT_EQ(FieldOf(RequestsTo("betplace.php").at(0), "opneclose"), "2");

  for (int open_only : {2, 12, 13, 17}) {
    Betting().getumber(open_only);
    EXPECT_FALSE(At<platform::ui::Dropdown>("dropdown").active()) << open_only;
    EXPECT_FALSE(At<platform::ui::Dropdown>("dropdown1").active()) << open_only;
  }
  Betting().getumber(1);
  EXPECT_TRUE(At<platform::ui::Dropdown>("dropdown").active());
}

// The preview names its market and game and totals the slip over the chosen halves.
TEST_F(ManageBettingPanelTest, PreviewNamesItsMarketAndTotalsEveryHalf) {
  Betting().getumber(3);
  Betting().AddMarketBetting(4, 1);
  Stake("127", "10");
  Stake("136", "20");
  Tap("ShowArrayBet");
  EXPECT_EQ(TextAt("BetArrayMarket"), TextAt("Marketname1") + " " + TextAt("PannaShow1"));
  EXPECT_EQ(TextAt("TotalBirds1"), "2");
  EXPECT_EQ(TextAt("BetArrayTotal"), "60");
}

// The preview stops at an amount below 5: the rows before it stay, the panel stays closed.
TEST_F(ManageBettingPanelTest, PreviewRefusesAmountsBelowFive) {
  Betting().getumber(3);
  Stake("127", "10");
  Stake("136", "3");
  Tap("ShowArrayBet");
  EXPECT_EQ(At<platform::ui::ListContainer>("BetArrayContainer").RowCount(), 1u);
  EXPECT_EQ(Banner(), "please enter an amount greater than 5 ");
  EXPECT_FALSE(Shown("BetArrayPanel"));

  Stake("136", "20");
  Stake("145", "ten");
  Tap("ShowArrayBet");
  auto& rows = At<platform::ui::ListContainer>("BetArrayContainer");
  ASSERT_EQ(rows.RowCount(), 2u);
  std::vector<std::string> second;
  for (Label* text : rows.Row(1)->TextElements())
    second.push_back(text->text());
  EXPECT_EQ(second, (std::vector<std::string>{"2", "20", "Open", "136"}));
  EXPECT_EQ(TextAt("TotalBirds1"), "2");
  EXPECT_EQ(TextAt("TotalPoint1"), "30");
  EXPECT_TRUE(Shown("BetArrayPanel"));
}

// Confirming the add-market panel drops repeated codes, and the totals count each half once.
TEST_F(ManageBettingPanelTest, SubmitAddMarketCountsEachHalfOnce) {
  Betting().getumber(7);
  At<platform::ui::TextField>("inputField").UserSet("0");
  At<platform::ui::TextField>("inputFieldPoint").UserSet("10");
  Tap("myButton");
  state.betting.AddMarketbett = {31, 31, 52};
  Betting().SubmitAddMarket();
  EXPECT_EQ(state.betting.AddMarketbett, (std::vector<int>{31, 52}));
  EXPECT_EQ(TextAt("TotalPoint2"), "240");
  EXPECT_EQ(TextAt("TotalMarket2"), "2");
}

// The cancel button of the add-market panel takes the selection back to the entered half.
TEST_F(ManageBettingPanelTest, CancelAddMarketKeepsOnlyTheEnteredHalf) {
  Betting().getumber(3);
  Tap("ShowMarket1");
  Betting().AddMarketBetting(4, 1);
  Betting().AddMarketBetting(4, 1);
  EXPECT_EQ(state.betting.AddMarketbett, (std::vector<int>{31, 41}));
  Tap("CancelAddMarket");
  EXPECT_FALSE(Shown("addmarketPanel"));
  EXPECT_EQ(state.betting.AddMarketbett, std::vector<int>{31});
  EXPECT_EQ(TextAt("TotalMarket1"), "1");
}

// The generated numbers go as one line each at the points per number, game type as "panna".
TEST_F(ManageBettingPanelTest, GeneratedBetSendsEveryNumberAtItsPoints) {
  Betting().getumber(7);
  At<platform::ui::TextField>("inputField").UserSet("0");
  At<platform::ui::TextField>("inputFieldPoint").UserSet("10");
  Tap("myButton");
  Tap("BettingArrayTo");
  const auto bets = RequestsTo("betplace.php");
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(FieldOf(bets[0], "panna"), "7");
  EXPECT_EQ(FieldOf(bets[0], "amount"), "120");
  EXPECT_EQ(FieldOf(bets[0], "SelectBtn").substr(0, 48),
            R"({"bets":[{"value":10,"index":"127"},{"value":10,)");

  Answer("betplace.php", R"([{"status":1,"wallet":880,"message":"Bet placed successfully"}])");
  EXPECT_FALSE(Shown("EnterDigitActive"));
  EXPECT_EQ(state.betting.AddMarketbett, std::vector<int>{31});
}

// Generated bets check the wallet against one number's points, with their own wording.
TEST_F(ManageBettingPanelTest, GeneratedBetChecksTheWalletAgainstOneNumber) {
  state.wallet.SetDepositWallet(5);
  Betting().getumber(7);
  At<platform::ui::TextField>("inputField").UserSet("0");
  At<platform::ui::TextField>("inputFieldPoint").UserSet("10");
  Tap("myButton");
  Tap("BettingArrayTo");
  EXPECT_EQ(Banner(), "User wallet not enough");
  EXPECT_TRUE(RequestsTo("betplace.php").empty());
}

}  // namespace
}  // namespace client
