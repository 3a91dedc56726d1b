/*
 * Places bets by driving the Lobby screen's own widgets against a running server, then checks each
 * bet from several sides: the fields sent, the labels and wallet the client shows, and the bet
 * history the server returns. The fixture prepares market 3 before the Lobby opens. A typical test
 * enters a market, chooses a game code, fills in stakes, submits and waits until no bet is in
 * flight. Only then are the recorded request and the history read, since both depend on the reply
 * having been handled.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "client/betting/get_s_pacial_game.h"
#include "client/betting/manage_betting_panel.h"
#include "client/foundation/endpoints.h"
#include "platform/json/decode.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

// One line of the bet history, as far as these tests read it.
struct HistoryLine {
  std::string marketname;
  float amount = 0;
  // The code of the game bet on, the same number that picks the menu row.
  int panna = 0;
  std::string numberstring;
  // 1 for a bet on the open half.
  int opneclose = 0;
};
// The macro takes the members by name, so this list has to change together with the struct.
MATKA_JSON_FIELDS(HistoryLine, marketname, amount, panna, numberstring, opneclose)

struct HistoryPage {
  int status = 0;
  std::vector<HistoryLine> MarketdataHistroy;
};
MATKA_JSON_FIELDS(HistoryPage, status, MarketdataHistroy)

class MainGameBetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lobby_.started());
    // Market 3 of the demo day has closed by ten; its times move into the afternoon so that
    // its open half lies ahead, as in the morning of a real day. The results the demo
    // declared for it today go too: the server takes no bet on a declared half.
    lobby_.Admin({"edit-market", "--id", "3", "--open", "12:00", "--close", "13:00"});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(lobby_.server().db_path().c_str(), &db), SQLITE_OK);
    // The result is kept and checked only after the close, because a failed ASSERT returns at once
    // and would leave the database open.
    const int undeclared =
        sqlite3_exec(db, "DELETE FROM market_results WHERE market_id = 3 AND day = '2026-05-01'",
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(undeclared, SQLITE_OK);
    // Opened last, so that the Lobby starts from the edited market and the cleared results.
    lobby_.OpenLobby();
  }

  bool RunUntil(const std::function<bool()>& done) { return lobby_.RunUntil(done); }

  // Sends a request of the test's own, past the screen, over the lobby's loop, curl client and API
  // context.
  platform::HttpResult Exchange(std::string_view name, std::vector<std::string> values) {
    return ExchangeOnce(lobby_.loop(), lobby_.curl(), lobby_.context().api, name,
                        std::move(values));
  }

  RunState& state() { return lobby_.state(); }

  // The newest `count` lines of the user's bet history.
  std::vector<HistoryLine> NewestBets(std::size_t count) {
    const platform::HttpResult reply = Exchange(endpoint::kMyBirds, {"", "1"});
    auto page = platform::json::Decode<HistoryPage>(reply.body);
    EXPECT_TRUE(page.has_value()) << reply.body;
    // A reply that can't be decoded has already failed the test above; the empty list lets the
    // helper return normally.
    std::vector<HistoryLine> lines =
        page ? page.value().MarketdataHistroy : std::vector<HistoryLine>{};
    EXPECT_GE(lines.size(), count);
    // Keeps the front of the list, so it relies on the reply listing the newest bets first. The
    // min stops a short history from being padded with blank lines.
    lines.resize(std::min(lines.size(), count));
    return lines;
  }

  platform::ui::Screen& Screen() { return lobby_.screen(); }
  ManageBettingPanel& Betting() { return *Screen().FindComponent<ManageBettingPanel>(); }
  // A failed ASSERT leaves only this helper, not the test that called it; the test runs on with
  // the failure recorded.
  void Tap(std::string_view path) {
    auto* button = Screen().FindAs<platform::ui::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_EQ(button->Press(), platform::ui::InputResult::kAccepted) << path;
  }
  // A missing label gives a text naming its path, so the caller's comparison fails with a readable
  // message instead of a null dereference.
  std::string Text(std::string_view path) {
    auto* label = Screen().FindAs<platform::ui::Label>(path);
    return label != nullptr ? label->text() : "<missing " + std::string(path) + ">";
  }

  // Market entry for the open half of market 3, then the menu row of `code`.
  void EnterMarket3AndChoose(int code) { EnterAndChoose(3, code); }
  // Rows are counted from 0 and markets from 1, so market 3 is tapped at
  // "MarketGet.MarketContainer/2/OpenMaketOpen". This holds as long as the rows stand in the order
  // of the market numbers.
  void EnterAndChoose(int market, int code) {
    Tap("MarketGet.MarketContainer/" + std::to_string(market - 1) + "/OpenMaketOpen");
    ASSERT_TRUE(Screen().Find("SelectMakretType")->IsShown());
    auto* menu = Screen().FindAs<platform::ui::ListContainer>("PannaGetAPi.Container");
    for (std::size_t k = 0; k < menu->RowCount(); ++k) {
      platform::ui::Node* row = menu->Row(k);
      // A menu row carries its game code as its second text. The whole text is compared, so code 3
      // doesn't match a row with 31.
      if (row->TextElements()[1]->text() != std::to_string(code))
        continue;
      static_cast<platform::ui::Button*>(row)->Press();
      return;
    }
    FAIL() << "no menu row for game " << code;
  }

  // Finds the cell by its printed number and types into the first text field under the same
  // parent, so it doesn't depend on the cell's position in the grid.
  void Stake(std::string_view number, std::string_view amount) {
    for (platform::ui::Label* label : Screen().Find("BetInputcontainer")->TextElements()) {
      if (label->text() != number)
        continue;
      label->parent()->TextFields()[0]->UserSet(amount);
      return;
    }
    ADD_FAILURE() << "no grid number " << number;
  }

  // Submits with `submit` and waits for the reply to be handled.
  void SubmitAndWait(std::string_view submit) {
    Tap(submit);
    // The bet must be seen in flight first; otherwise the wait below would be satisfied at once,
    // even if the tap had sent nothing.
    ASSERT_TRUE(Betting().bet_in_flight());
    ASSERT_TRUE(RunUntil([this] { return !Betting().bet_in_flight(); }));
  }

  const platform::SentRequest& LastBet() {
    // Searched from the back for the latest bet. Matching the end of the endpoint skips other
    // kinds of request and leaves the server's address out of the test.
    const auto bet = std::find_if(lobby_.sent().rbegin(), lobby_.sent().rend(), [](const auto& r) {
      return r.endpoint.ends_with("/betplace.php");
    });
    EXPECT_NE(bet, lobby_.sent().rend());
    return *bet;
  }
  // Keeps the order in which the fields were recorded, so tests can check a field's position as
  // well as its value.
  static std::vector<std::pair<std::string, std::string>> Fields(const platform::SentRequest& r) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& field : r.fields)
      fields.emplace_back(field.name, field.value);
    return fields;
  }
  // Whole amounts like these are exact in a float, so the sums can be compared with EXPECT_EQ.
  static float Total(const std::vector<HistoryLine>& lines) {
    return std::accumulate(lines.begin(), lines.end(), 0.0f,
                           [](float sum, const HistoryLine& line) { return sum + line.amount; });
  }

  // GoogleTest builds a new fixture for each test, so no wallet balance or selection carries over
  // from one test to the next.
  SignedInLobby lobby_;
};

// The typical single-panna bet: two lines, 30 in all, fields in the documented order; the
// wallet, the banner, the grid and the selection afterwards.
TEST_F(MainGameBetsTest, SinglePannaBetOnMarketThreeOpen) {
  // Read before betting, so the later check is on the difference and not on the demo user's
  // starting balance.
  const float deposit = state().wallet.GetDepositWallet();
  EnterMarket3AndChoose(3);
  ASSERT_EQ(state().betting.ANkNUmber, 3);
  Stake("127", "10");
  Stake("136", "20");
  SubmitAndWait("Submit");

  const std::string token = lobby_.prefs().GetString("Token");
  // One half is covered, so the amount is 10 + 20 = 30. A half is written as the market number
  // followed by 1 for open or 2 for close: market 3 open is 31.
  EXPECT_EQ(
      Fields(LastBet()),
      (std::vector<std::pair<std::string, std::string>>{
          {"verToken", token},
          {"second", "0"},
          {"SelectBtn", R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})"},
          {"MarketCount", "31"},
          {"market", "3"},
          {"amount", "30"},
          {"panna", "3"},
          {"opneclose", "1"}}));
  EXPECT_EQ(Text("ErrorText"), "Bet placed successfully");
  EXPECT_EQ(state().wallet.GetDepositWallet(), deposit - 30);
  // The half that was entered stays selected after the bet.
  EXPECT_EQ(state().betting.AddMarketbett, std::vector<int>{31});
  const auto fields = Screen().Find("BetInputcontainer")->TextFields();
  // all_of is also true for an empty list, so the count is needed to show that the grid is still
  // there and was really cleared.
  EXPECT_EQ(fields.size(), 120u);
  EXPECT_TRUE(std::all_of(fields.begin(), fields.end(), [](auto* f) { return f->text().empty(); }));

  const std::vector<HistoryLine> lines = NewestBets(2);
  EXPECT_EQ(Total(lines), 30);
  for (const HistoryLine& line : lines) {
    EXPECT_EQ(line.marketname, "Time Bazar");
    EXPECT_EQ(line.panna, 3);
    EXPECT_EQ(line.opneclose, 1);
  }
  // Sorted because the test doesn't depend on the order of the two lines within one bet.
  std::vector<std::string> numbers{lines[0].numberstring, lines[1].numberstring};
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<std::string>{"127", "136"}));
}

// The same bet with market 5's close half added in picker 1 covers both halves: 60 in all.
TEST_F(MainGameBetsTest, SecondMarketHalfFromPickerOne) {
  const float deposit = state().wallet.GetDepositWallet();
  EnterMarket3AndChoose(3);
  Stake("127", "10");
  Stake("136", "20");
  Tap("ShowMarket1");
  // Row 4 counted from 0 is market 5; its close half is sent as 52.
  Tap("MarketContainer1/4/GetMarketIdCopy1");
  Tap("SubmitAddMarket");
  // Counts the entered half together with the picked one.
  EXPECT_EQ(Text("TotalMarket1"), "2");
  SubmitAndWait("Submit");

  const auto fields = Fields(LastBet());
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"MarketCount", "31,52"}));
  // Each half is charged the full stakes: (10 + 20) x 2 = 60, which the history shows as 2 numbers
  // x 2 halves = 4 lines.
  EXPECT_EQ(fields[5], (std::pair<std::string, std::string>{"amount", "60"}));
  EXPECT_EQ(Text("ErrorText"), "Bet placed successfully");
  EXPECT_EQ(state().wallet.GetDepositWallet(), deposit - 60);
  // The half added in the picker is gone after the bet, while the entered one remains.
  EXPECT_EQ(state().betting.AddMarketbett, std::vector<int>{31});
  const std::vector<HistoryLine> lines = NewestBets(4);
  EXPECT_EQ(Total(lines), 60);
}

// A bet on market 9, the panels closed, then a bet on market 10: the second request covers
// market 10 alone, as its panel said.
TEST_F(MainGameBetsTest, NextMarketEnteredIsTheOnlyOneCharged) {
  const float deposit = state().wallet.GetDepositWallet();
  EnterAndChoose(9, 1);
  Stake("5", "10");
  SubmitAndWait("Submit");
  ASSERT_EQ(Text("ErrorText"), "Bet placed successfully");
  Tap("CloseBettingNumberPanel");
  Tap("CloseGameMenu");

  EnterAndChoose(10, 1);
  Stake("5", "10");
  // Checked before submitting: had market 9's half stayed selected, the panel would count 2 halves
  // and 20 points.
  EXPECT_EQ(Text("TotalMarket1"), "1");
  EXPECT_EQ(Text("TotalPoint1"), "10");
  SubmitAndWait("Submit");
  const auto fields = Fields(LastBet());
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"MarketCount", "101"}));
  EXPECT_EQ(fields[5], (std::pair<std::string, std::string>{"amount", "10"}));
  // Two bets of 10 each, on one half apiece.
  EXPECT_EQ(state().wallet.GetDepositWallet(), deposit - 20);
  const std::vector<HistoryLine> lines = NewestBets(1);
  EXPECT_EQ(lines[0].marketname, "Milan Night");
  EXPECT_EQ(lines[0].amount, 10);
}

// A generated bet: SP DP TP on ank 0 with single pannas, 10 points each.
TEST_F(MainGameBetsTest, GeneratedPannasOfAnkZero) {
  const float deposit = state().wallet.GetDepositWallet();
  EnterMarket3AndChoose(7);
  Screen().FindAs<platform::ui::TextField>("inputField")->UserSet("0");
  Screen().FindAs<platform::ui::TextField>("inputFieldPoint")->UserSet("10");
  Tap("myButton");
  // Twelve generated numbers at 10 points each make the 120 expected below.
  ASSERT_EQ(Text("TotalBids"), "12");
  // Another button than the grid's, but the bet is tracked by the same in-flight flag, so the same
  // wait serves.
  SubmitAndWait("BettingArrayTo");

  const auto fields = Fields(LastBet());
  EXPECT_EQ(fields[5], (std::pair<std::string, std::string>{"amount", "120"}));
  EXPECT_EQ(fields[6], (std::pair<std::string, std::string>{"panna", "7"}));
  EXPECT_EQ(Text("ErrorText"), "Bet placed successfully");
  EXPECT_EQ(state().wallet.GetDepositWallet(), deposit - 120);
  EXPECT_FALSE(Screen().Find("EnterDigitActive")->active());
  const std::vector<HistoryLine> lines = NewestBets(12);
  EXPECT_EQ(Total(lines), 120);
  // Checks each line on its own, since a total of 120 could also come from uneven amounts.
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(),
                          [](const HistoryLine& l) { return l.panna == 7 && l.amount == 10; }));
}

// The special game on the special market 3 over two picked market-halves: the server
// records the typed numbers on all three halves and debits the total the panel showed.
TEST_F(MainGameBetsTest, SpecialGameOverTwoMarketHalves) {
  // The range is in place on the server before the second sign-in, and the deposit is read only
  // after that.
  lobby_.Admin({"set-special-range", "--start", "3", "--end", "5"});
  lobby_.SignIn();
  const float deposit = state().wallet.GetDepositWallet();
  EnterMarket3AndChoose(3);
  Tap("EasyModeButton");
  // Both pairs go through the same two fields, so each must be added before the next one
  // overwrites it.
  for (const auto& [number, amount] : {std::pair{"127", "10"}, std::pair{"136", "20"}}) {
    Screen().FindAs<platform::ui::TextField>("DigitInput")->UserSet(number);
    Screen().FindAs<platform::ui::TextField>("PointAmount")->UserSet(amount);
    Tap("AddArrayValue");
  }
  Tap("ShowMarket5");
  // Rows 4 and 9 are markets 5 and 10. The first button picks the close half (52), the second the
  // open half (101).
  Tap("MarketContainer5/4/GetMarketIdCopy22");
  Tap("MarketContainer5/9/GetMarketIdCopy2");
  Tap("SubmitAddMarket1");
  // (10 + 20) on three halves, the entered one included, makes 90.
  ASSERT_EQ(Text("GetSPacialGame.Amount"), "90");
  auto& special = *Screen().FindComponent<GetSPacialGame>();
  Tap("MakeBat");
  // This game has an in-flight flag and an endpoint of its own, so SubmitAndWait and LastBet,
  // which look at the main game's, can't be used here.
  ASSERT_TRUE(special.bet_in_flight());
  ASSERT_TRUE(RunUntil([&] { return !special.bet_in_flight(); }));

  const auto bet = std::find_if(lobby_.sent().rbegin(), lobby_.sent().rend(), [](const auto& r) {
    return r.endpoint.ends_with("/betplacedf.php");
  });
  ASSERT_NE(bet, lobby_.sent().rend());
  const auto fields = Fields(*bet);
  // The amount and the market list stand in each other's places compared with the main game's
  // request.
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"amount", "90"}));
  // The picked halves come before the entered one, unlike in the main game, where 31 comes first.
  EXPECT_EQ(fields[5], (std::pair<std::string, std::string>{"MarketCount", "52,101,31"}));
  EXPECT_EQ(Text("ErrorText"), "Bet placed successfully");
  EXPECT_EQ(state().wallet.GetDepositWallet(), deposit - 90);
  // 2 numbers x 3 halves = 6 lines.
  const std::vector<HistoryLine> lines = NewestBets(6);
  EXPECT_EQ(Total(lines), 90);
  EXPECT_EQ(Text("GetSPacialGame.Amount"), "0");
}

}  // namespace
}  // namespace client
