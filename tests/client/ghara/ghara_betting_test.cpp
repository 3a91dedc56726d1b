/*
 * Plays ghara bets on the lobby screen as a user does, by typing into fields and tapping buttons.
 * A test enters a market, starts a game, adds markets or fills the range rows, and taps the place
 * button, which either marks faults or opens a popup. Confirming in the popup sends one request to
 * gharabetting.php, and Answer supplies the server's reply. The range game has its own set of
 * widgets, whose names end in 1.
 */
#include "client/ghara/ghara_betting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/foundation/game_catalog.h"
#include "client/foundation/store_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/list_container.h"
#include "platform/ui/text_field.h"
#include "tests/client/betting/betting_lobby.h"

namespace client {
namespace {

using platform::ui::ListContainer;
using platform::ui::TextField;

// The balance 880 is not what the client could work out itself: 1000 less the 37.5 staked in the
// first test is 962.5. Seeing 880 in the wallet therefore proves that it came from the reply.
constexpr char kAccepted[] =
    R"([{"status":1,"wallet":880,"WinAmount":0,"UnclearWallet":0,"betamount":120,"message":"Bet placed successfully"}])";

// The helpers reach widgets by path on the current screen at each call, so no test holds on to a
// widget that a rebuilt list may have replaced.
class GharaBettingTest : public BettingLobby {
 protected:
  void SetUp() override { Open(); }

  GharaBetting& Ghara() { return *Screen().FindComponent<GharaBetting>(); }
  // Sets the text as user input, so the field's live check runs; the last test depends on that.
  void Type(std::string_view path, std::string_view text) { At<TextField>(path).UserSet(text); }
  bool MarkShown(std::string_view field_path) {
    return ErrorMarkOf(At<TextField>(field_path))->IsShown();
  }
  // Adds market `market` through the ghara picker, as the user taps its row.
  void AddMarket(int market) {
    // The picker has to be opened before a row can be tapped. Its rows count from 0 and markets
    // from 1, so market 4 is row 3.
    Tap("ShowMarket");
    Tap("ShowMarketBettingPanel.MarketContainer/" + std::to_string(market - 1) +
        "/GetMarketIdGhara");
  }
  // Rows count from 0 in the order the markets were added: list "L", row 1 and field "OpenNumber"
  // give "L/1/OpenNumber".
  std::string RowField(std::string_view list, int row, std::string_view field) {
    return std::string(list) + "/" + std::to_string(row) + "/" + std::string(field);
  }
  // Enters market 3 for its open half and starts game `code`.
  void StartGhara(int code) {
    // The 1 stands for the open half and comes back as the "opneclose" field of the request.
    Enter(3, 1);
    Betting().getumber(code);
  }
};

// Panna ghara on market 3's open half with two added markets: the popup lists the links in
// order with the total that confirm then sends, and a second confirm while the bet is in
// flight sends nothing.
TEST_F(GharaBettingTest, ConfirmSendsTheLinksAndTheTotalShown) {
  StartGhara(game_code::kDpCommon);
  EXPECT_TRUE(Shown("JodiGhara"));
  EXPECT_EQ(TextAt("perfabC"), "Time Bazar");
  Type("Input1", "123");
  Type("Input2", "456");
  AddMarket(4);
  AddMarket(4);  // the same market again adds no row
  AddMarket(6);
  EXPECT_EQ(At<ListContainer>("GharaBettingInpuContrainer").RowCount(), 2u);
  // Each added market gets one half only, and the empty half gives no link. With the entered
  // market's own close number that makes three links: 123 to 456, 123 to 789 and 123 to D100.
  Type(RowField("GharaBettingInpuContrainer", 0, "OpenNumber"), "789");
  Type(RowField("GharaBettingInpuContrainer", 1, "CloseNumber"), "D100");
  Type("GharaBetting.AmountInput", "12.5");
  Tap("StartBetPlace");

  ASSERT_TRUE(Shown("GharaBetting.BettingNumberPanel"));
  EXPECT_EQ(TextAt("totalGahra"), "3");
  // The amount is per link: 3 links at 12.5 make 37.5.
  EXPECT_EQ(TextAt("TotalAmount"), "37.5");
  // Joins the row's running number, start label and linked label. The text at index 2 is not
  // compared.
  const auto line = [&](int k) {
    std::vector<platform::ui::Label*> texts =
        At<ListContainer>("GharaBetting.MarketContainer").Row(k)->TextElements();
    return texts[0]->text() + " " + texts[1]->text() + " " + texts[3]->text();
  };
  // Labels cut the market name to five characters, so "Time Bazar" becomes "Time " with its space,
  // and "Milan Day" becomes "Milan".
  EXPECT_EQ(line(0), "1 Time ..123 (OP) Time ..456(CL)");
  EXPECT_EQ(line(1), "2 Time ..123 (OP) Milan..789 (OP)");
  EXPECT_EQ(line(2), "3 Time ..123 (OP) Main ..D100(CL)");

  Tap("BetStart");
  // Calls the handler directly, so the second confirm reaches it whatever state the button is in.
  Ghara().BetStart();
  ASSERT_EQ(RequestsTo("gharabetting.php").size(), 1u);
  const platform::HttpRequest sent = RequestsTo("gharabetting.php")[0];
  EXPECT_EQ(FieldOf(sent, "market"), "3");
  EXPECT_EQ(FieldOf(sent, "amount"), TextAt("TotalAmount"));
  EXPECT_EQ(FieldOf(sent, "panna"), "20");
  EXPECT_EQ(FieldOf(sent, "opneclose"), "1");
  EXPECT_EQ(FieldOf(sent, "SelectBtn"), JsonHelper1::ToJson(Ghara().DataSave(), true));
  // The search text has a space after the colon, so it matches the indented form only. The 2 is
  // the close half, sent as a number without quotes.
  EXPECT_NE(FieldOf(sent, "SelectBtn").find("\"close1\": 2"), std::string::npos);

  Answer("gharabetting.php", kAccepted);
  EXPECT_EQ(Banner(), "Bet placed successfully");
  EXPECT_FLOAT_EQ(context.state.wallet.GetDepositWallet(), 880);
  EXPECT_FALSE(Shown("GharaBetting.BettingNumberPanel"));
  // An accepted bet clears the added rows, the list of added markets and the typed texts, so the
  // next bet starts empty.
  EXPECT_EQ(At<ListContainer>("GharaBettingInpuContrainer").RowCount(), 0u);
  EXPECT_TRUE(context.state.marketIdd.empty());
  EXPECT_EQ(At<TextField>("Input1").text(), "");
  EXPECT_EQ(At<TextField>("GharaBetting.AmountInput").text(), "");
}

// The checks of the place button: which marks and which message each fault gives.
TEST_F(GharaBettingTest, PlaceChecksMarkTheFaults) {
  struct Case {
    std::string name;
    int game;
    std::string open, close;
    // Holds the open and close text of each added market. Two rows at most, because the loop below
    // has just two markets to add.
    std::vector<std::pair<std::string, std::string>> rows;  // per added market 4, 6
    std::string amount;
    std::string banner;
    bool entered_marked;
    bool amount_marked;
    bool popup;
  };
  // Game 11 takes a single digit. An added market left empty counts as not added if it is the only
  // one, but gives the other message if a later one is filled. An amount of 4 is refused and 4.5
  // passes. The trailing space in "panna inviled " is part of the expected text.
  const Case cases[] = {
      {"both entered inputs empty", 11, "", "", {{"1", ""}}, "10", "", true, false, false},
      {"no market added", 11, "1", "", {}, "10", "minnum two market Add", false, false, false},
      {"one added market empty",
       11,
       "1",
       "",
       {{"", ""}},
       "10",
       "minnum two market Add",
       false,
       false,
       false},
      {"second added market passes",
       11,
       "1",
       "",
       {{"", ""}, {"2", ""}},
       "10",
       "panna inviled ",
       false,
       false,
       false},
      {"amount 4", 11, "1", "", {{"2", ""}}, "4", "", false, true, false},
      {"amount empty", 11, "1", "", {{"2", ""}}, "", "", false, true, false},
      {"amount 4.5", 11, "1", "", {{"2", ""}}, "4.5", "", false, false, true},
      {"close only entry", 11, "", "7", {{"2", ""}}, "5", "", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting the game must drop the rows of the case before: "no market added" follows a case
    // whose row holds "1", and would otherwise find a market.
    StartGhara(c.game);
    Type("Input1", c.open);
    Type("Input2", c.close);
    const int added[] = {4, 6};
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      AddMarket(added[k]);
      Type(RowField("GharaBettingInpuContrainer", static_cast<int>(k), "OpenNumber"),
           c.rows[k].first);
      Type(RowField("GharaBettingInpuContrainer", static_cast<int>(k), "CloseNumber"),
           c.rows[k].second);
    }
    Type("GharaBetting.AmountInput", c.amount);
    Tap("StartBetPlace");
    EXPECT_EQ(Banner(), c.banner);
    EXPECT_EQ(Shown("image11"), c.entered_marked);
    EXPECT_EQ(Shown("image22"), c.entered_marked);
    EXPECT_EQ(MarkShown("GharaBetting.AmountInput"), c.amount_marked);
    EXPECT_EQ(Shown("GharaBetting.BettingNumberPanel"), c.popup);
    if (c.name == std::string("one added market empty")) {
      EXPECT_TRUE(MarkShown(RowField("GharaBettingInpuContrainer", 0, "OpenNumber")));
      EXPECT_TRUE(MarkShown(RowField("GharaBettingInpuContrainer", 0, "CloseNumber")));
    }
    // Clears the banner and the popup before the next case.
    loop.Tick(4);
    At<platform::ui::Panel>("GharaBetting.BettingNumberPanel").SetActive(false);
  }
  // No case taps confirm, so even those that open the popup send nothing.
  EXPECT_EQ(SentTo("gharabetting.php"), 0u);
}

// The ghara picker only offers markets after the entered one and after the last added.
TEST_F(GharaBettingTest, PickerOffersOnlyLaterMarkets) {
  StartGhara(game_code::kJodiGhara);
  AddMarket(4);
  Tap("ShowMarket");
  auto& rows = At<ListContainer>("ShowMarketBettingPanel.MarketContainer");
  std::vector<bool> interactive;
  for (std::size_t k = 0; k < rows.RowCount(); ++k)
    interactive.push_back(rows.Row(k)->FindFirstOfKind<platform::ui::Button>()->interactive());
  // Entry k is market k + 1. Markets 1 to 4 are off because 3 is entered and 4 was added last.
  // Market 5 is off as well, so a later place is needed but is not enough by itself.
  EXPECT_EQ(interactive, (std::vector<bool>{false, false, false, false, false, true}));
}

// The range game over the special range 2 to 4: one row per market, every digit needed,
// the digits sent as market minus one with the amount typed.
TEST_F(GharaBettingTest, RangeBetSendsEveryDigitAtMarketMinusOne) {
  // Set before the game starts, because the rows are built from them: 3 and 5 give three rows, for
  // markets 3 to 5, which are sent as 2 to 4.
  prefs.SetInt(keys::kStart, 3);
  prefs.SetInt(keys::kEnd, 5);
  StartGhara(game_code::kVantrelo);
  ASSERT_TRUE(Shown("Vantrelo"));
  auto& rows = At<ListContainer>("GharaBettingInpuContrainer1");
  ASSERT_EQ(rows.RowCount(), 3u);
  const std::string list = "GharaBettingInpuContrainer1";
  // Row k gets k and k + 5, so all digits differ and a swapped one would show. The middle row's
  // close digit is left out to provoke the fault.
  for (int k = 0; k < 3; ++k) {
    Type(RowField(list, k, "OpenNumber"), std::to_string(k));
    if (k != 1)
      Type(RowField(list, k, "CloseNumber"), std::to_string(k + 5));
  }
  Type("AmountInput1", "9.5");
  Tap("StartBetPlace1");
  EXPECT_EQ(Banner(), "panna inviled ");
  EXPECT_TRUE(MarkShown(RowField(list, 1, "CloseNumber")));
  EXPECT_FALSE(MarkShown(RowField(list, 1, "OpenNumber")));

  loop.Tick(4);
  Type(RowField(list, 1, "CloseNumber"), "6");
  // 9 is refused and 9.5 accepted, so this game's lower limit is higher than that of the link
  // game, where 4.5 passes.
  Type("AmountInput1", "9");
  Tap("StartBetPlace1");
  EXPECT_TRUE(MarkShown("AmountInput1"));
  Type("AmountInput1", "9.5");
  Tap("StartBetPlace1");
  ASSERT_TRUE(Shown("BettingNumberPanel1"));
  EXPECT_EQ(TextAt("totalGahra1"), "6");
  // Here the typed amount is the whole stake: six digits still cost 9.5, not 57.
  EXPECT_EQ(TextAt("TotalAmount1"), "9.5");
  Tap("BetStart1");
  Tap("BetStart1");
  ASSERT_EQ(RequestsTo("gharabetting.php").size(), 1u);
  const platform::HttpRequest sent = RequestsTo("gharabetting.php")[0];
  EXPECT_EQ(FieldOf(sent, "amount"), "9.5");
  EXPECT_EQ(FieldOf(sent, "panna"), "25");
  // Writes each digit as the sent market followed by the number, so "25" is market 2 with digit 5.
  std::string markets;
  for (const BetData1& digit : Ghara().DataSave1())
    markets += digit.market + digit.close + " ";
  EXPECT_EQ(markets, "20 25 31 36 42 47 ");
  EXPECT_EQ(FieldOf(sent, "SelectBtn"), JsonHelper1::ToJson(Ghara().DataSave1(), true));

  Answer("gharabetting.php", kAccepted);
  EXPECT_FALSE(Shown("BettingNumberPanel1"));
  // The range rows stay after an accepted bet and only their texts are emptied, unlike the added
  // rows of the link game.
  EXPECT_EQ(At<TextField>(RowField(list, 0, "OpenNumber")).text(), "");
}

// A refusal leaves the popup and the inputs; the user can confirm again.
TEST_F(GharaBettingTest, RefusalKeepsThePopup) {
  StartGhara(game_code::kJodiGhara);
  Type("Input1", "1");
  AddMarket(4);
  Type(RowField("GharaBettingInpuContrainer", 0, "OpenNumber"), "2");
  Type("GharaBetting.AmountInput", "10");
  Tap("StartBetPlace");
  Tap("BetStart");
  // A refusal without balances must leave the wallet at its 1000.
  Answer("gharabetting.php", R"([{"status":0,"message":"Insufficient balance"}])");
  EXPECT_EQ(Banner(), "Insufficient balance");
  EXPECT_TRUE(Shown("GharaBetting.BettingNumberPanel"));
  EXPECT_FLOAT_EQ(context.state.wallet.GetDepositWallet(), 1000);
  // The answer ends the request in flight, so this confirm goes out as the second one.
  Tap("BetStart");
  EXPECT_EQ(SentTo("gharabetting.php"), 2u);
}

// The live check of the entered market's fields.
TEST_F(GharaBettingTest, LiveCheckMarksWhatCannotBeANumber) {
  struct Case {
    int game;
    std::string text;
    bool marked;
  };
  // The check runs while the user is still typing, so "12" stays unmarked in game 20 because a
  // third digit may follow. "721" has falling digits and "1234" is too long, so neither can become
  // valid by typing on.
  const Case cases[] = {{20, "12", false},  {20, "127", false}, {20, "721", true},
                        {20, "1234", true}, {11, "1", false},   {11, "12", true}};
  for (const Case& c : cases) {
    StartGhara(c.game);
    Type("Input1", c.text);
    EXPECT_EQ(Shown("image11"), c.marked) << c.game << " " << c.text;
  }
}

}  // namespace
}  // namespace client
