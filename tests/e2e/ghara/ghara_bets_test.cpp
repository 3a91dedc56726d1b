#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "client/betting/manage_betting_panel.h"
#include "client/foundation/wallet.h"
#include "client/ghara/ghara_betting.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

class GharaBetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lobby_.started());
    // Markets 3 to 6 move into the afternoon, one hour apart, with no result declared
    // today, so that each of their halves still takes bets; the special range is 3 to 5.
    for (int id = 3; id <= 6; ++id) {
      const std::string open = std::to_string(10 + id) + ":00";
      const std::string close = std::to_string(10 + id) + ":30";
      lobby_.Admin({"edit-market", "--id", std::to_string(id), "--open", open, "--close", close});
    }
    lobby_.Admin({"set-special-range", "--start", "3", "--end", "5"});
    Sql("DELETE FROM market_results WHERE day = '2026-05-01'");
    // The special range reaches the client with the signed-in record.
    lobby_.SignIn();
    lobby_.OpenLobby();
  }

  void Sql(const std::string& statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(lobby_.server().db_path().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // One number the query answers, as text.
  std::string Query(const std::string& statement) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(lobby_.server().db_path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, statement.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
  }

  bool RunUntil(const std::function<bool()>& done) { return lobby_.RunUntil(done); }
  platform::ui::Screen& Screen() { return lobby_.screen(); }
  Wallet& wallet() { return lobby_.state().wallet; }
  GharaBetting& Ghara() { return *Screen().FindComponent<GharaBetting>(); }
  void Tap(std::string_view path) {
    auto* button = Screen().FindAs<platform::ui::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_EQ(button->Press(), platform::ui::InputResult::kAccepted) << path;
  }
  void Type(std::string_view path, std::string_view text) {
    auto* field = Screen().FindAs<platform::ui::TextField>(path);
    ASSERT_NE(field, nullptr) << path;
    field->UserSet(text);
  }
  std::string Text(std::string_view path) {
    auto* label = Screen().FindAs<platform::ui::Label>(path);
    return label != nullptr ? label->text() : "<missing " + std::string(path) + ">";
  }
  void EnterAndChoose(int market, int code) {
    Tap("MarketGet.MarketContainer/" + std::to_string(market - 1) + "/OpenMaketOpen");
    Screen().FindComponent<ManageBettingPanel>()->getumber(code);
  }
  void ConfirmAndWait(std::string_view confirm) {
    Tap(confirm);
    ASSERT_TRUE(Ghara().bet_in_flight());
    ASSERT_TRUE(RunUntil([this] { return !Ghara().bet_in_flight(); }));
  }
  // The newest accepted request's lines and what its debit was, from the server's store.
  std::string NewestRequest(const std::string& what) {
    return Query("SELECT " + what +
                 " FROM bet_lines WHERE request_id = (SELECT max(id) FROM bet_requests)");
  }

  SignedInLobby lobby_;
};

// A panna ghara bet from market 3's open half over markets 4 and 6: the server records the
// three links and debits the total the popup showed; one settled line pays, and the
// Lobby's winnings show it after the next refresh.
TEST_F(GharaBetsTest, GharaBetOverTwoMarketsIsRecordedDebitedAndPaid) {
  const float deposit = wallet().GetDepositWallet();
  EnterAndChoose(3, 20);
  Type("Input1", "123");
  Type("Input2", "456");
  for (int market : {4, 6}) {
    Tap("ShowMarket");
    Tap("ShowMarketBettingPanel.MarketContainer/" + std::to_string(market - 1) +
        "/GetMarketIdGhara");
  }
  Type("GharaBettingInpuContrainer/0/OpenNumber", "789");
  Type("GharaBettingInpuContrainer/1/CloseNumber", "100");
  Type("GharaBetting.AmountInput", "10");
  Tap("StartBetPlace");
  ASSERT_EQ(Text("TotalAmount"), "30");
  ConfirmAndWait("BetStart");

  EXPECT_EQ(Text("ErrorText"), "Bet placed successfully");
  EXPECT_EQ(NewestRequest("count(*)"), "3");
  EXPECT_EQ(Query("SELECT amount FROM bet_requests ORDER BY id DESC LIMIT 1"), "3000");
  EXPECT_EQ(NewestRequest("sum(amount)"), "3000");
  EXPECT_FLOAT_EQ(wallet().GetDepositWallet(), deposit - 30);

  const std::string line = NewestRequest("min(id)");
  lobby_.Admin({"settle-line", "--id", line, "--won"});
  const float winnings = wallet().GetWinWallet();
  Tap("RotateImage");
  ASSERT_TRUE(
      RunUntil([&] { return wallet().GetWinWallet() > winnings && lobby_.loop().IsIdle(); }));
  EXPECT_NE(Text("HomeMainWallet"), "");
  EXPECT_EQ(wallet().GetDepositWallet() + wallet().GetWinWallet(),
            std::stof(Text("HomeMainWallet")));
}

// A range bet over the special range 3 to 5: the server keeps the one stake as one line
// that names every market's two digits, and debits the amount typed.
TEST_F(GharaBetsTest, RangeBetIsRecordedAndDebited) {
  const float deposit = wallet().GetDepositWallet();
  EnterAndChoose(3, 25);
  for (int k = 0; k < 3; ++k) {
    Type("GharaBettingInpuContrainer1/" + std::to_string(k) + "/OpenNumber", std::to_string(k));
    Type("GharaBettingInpuContrainer1/" + std::to_string(k) + "/CloseNumber",
         std::to_string(k + 5));
  }
  Type("AmountInput1", "20");
  Tap("StartBetPlace1");
  ASSERT_EQ(Text("totalGahra1"), "6");
  ConfirmAndWait("BetStart1");

  EXPECT_EQ(Text("ErrorText"), "Bet placed successfully");
  EXPECT_EQ(Query("SELECT amount FROM bet_requests ORDER BY id DESC LIMIT 1"), "2000");
  EXPECT_EQ(NewestRequest("sum(amount)"), "2000");
  EXPECT_EQ(NewestRequest("group_concat(number)"), "3:0-5 4:1-6 5:2-7");
  EXPECT_FLOAT_EQ(wallet().GetDepositWallet(), deposit - 20);
}

}  // namespace
}  // namespace client
