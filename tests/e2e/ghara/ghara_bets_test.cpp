#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/betting/manage_betting_panel.h"
#include "client/foundation/exchange.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/replies.h"
#include "client/foundation/signed_in_record.h"
#include "client/ghara/ghara_betting.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/list_container.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/text_field.h"
#include "screens/lobby_screen.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

constexpr char kNow[] = "2026-05-01T10:00:00+05:30";
constexpr char kDemoMobile[] = "9876543210";
constexpr char kDemoPassword[] = "demo-pass-1";

class GharaBetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    server_ = test_support::ReferenceServer::Start(
        {.demo = true, .demo_password = kDemoPassword, .now = kNow}, &error);
    ASSERT_NE(server_, nullptr) << error;
    // Markets 3 to 6 move into the afternoon, one hour apart, with no result declared
    // today, so that each of their halves still takes bets; the special range is 3 to 5.
    for (int id = 3; id <= 6; ++id) {
      const std::string open = std::to_string(10 + id) + ":00";
      const std::string close = std::to_string(10 + id) + ":30";
      const auto edit = server_->Admin(
          {"edit-market", "--id", std::to_string(id), "--open", open, "--close", close});
      ASSERT_EQ(edit.exit_code, 0) << edit.output;
    }
    const auto range = server_->Admin({"set-special-range", "--start", "3", "--end", "5"});
    ASSERT_EQ(range.exit_code, 0) << range.output;
    Sql("DELETE FROM market_results WHERE day = '2026-05-01'");
    context_ = std::make_unique<AppContext>(
        AppContext{loop_, clock_, prefs_, screens_,
                   ServiceUrls{server_->ApiUrl(), server_->ImageUrl(), "https://wa.me/"}, state_});
    screens_.Register("Lobby", [this](platform::ui::Screen& screen) {
      screens::BuildLobbyScreen(screen, *context_);
    });
    screens_.Register("Login", [](platform::ui::Screen&) {});
    const platform::HttpResult login =
        ExchangeOnce(loop_, curl_, ServerApi(server_->ApiUrl(), prefs_), endpoint::kLoginPass,
                     {kDemoMobile, kDemoPassword});
    const auto replies = JsonHelper::FromJson<AllResonseData>(login.body);
    ASSERT_EQ(replies.size(), 1u) << login.body;
    WriteSignedInRecord(replies[0], SignInKind::kAccount, prefs_, clock_, state_.wallet);
    screens_.Load("Lobby");
    ASSERT_TRUE(RunUntil([this] {
      return !state_.MarketsData.empty() && !state_.PananaDataSave.empty() && loop_.IsIdle();
    }));
  }

  void Sql(const std::string& statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server_->db_path().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // One number the query answers, as text.
  std::string Query(const std::string& statement) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(server_->db_path().c_str(), &db), SQLITE_OK);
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

  bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(loop_, curl_, done); }
  platform::ui::Screen& Screen() { return *screens_.current(); }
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

  std::unique_ptr<test_support::ReferenceServer> server_;
  platform::TempDir dir_;
  platform::Prefs prefs_{dir_.FilePath("prefs.json")};
  platform::CurlHttpClient curl_;
  platform::FrameLoop loop_{curl_};
  platform::ManualClock clock_{*platform::ParseIso8601(kNow)};
  platform::ui::ScreenHost screens_{loop_};
  RunState state_;
  std::unique_ptr<AppContext> context_;
};

// A panna ghara bet from market 3's open half over markets 4 and 6: the server records the
// three links and debits the total the popup showed; one settled line pays, and the
// Lobby's winnings show it after the next refresh.
TEST_F(GharaBetsTest, GharaBetOverTwoMarketsIsRecordedDebitedAndPaid) {
  const float deposit = state_.wallet.GetDepositWallet();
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
  EXPECT_FLOAT_EQ(state_.wallet.GetDepositWallet(), deposit - 30);

  const std::string line = NewestRequest("min(id)");
  const auto settled = server_->Admin({"settle-line", "--id", line, "--won"});
  ASSERT_EQ(settled.exit_code, 0) << settled.output;
  const float winnings = state_.wallet.GetWinWallet();
  Tap("RotateImage");
  ASSERT_TRUE(RunUntil([&] { return state_.wallet.GetWinWallet() > winnings && loop_.IsIdle(); }));
  EXPECT_NE(Text("HomeMainWallet"), "");
  EXPECT_EQ(state_.wallet.GetDepositWallet() + state_.wallet.GetWinWallet(),
            std::stof(Text("HomeMainWallet")));
}

// A range bet over the special range 3 to 5: the server keeps the one stake as one line
// that names every market's two digits, and debits the amount typed.
TEST_F(GharaBetsTest, RangeBetIsRecordedAndDebited) {
  const float deposit = state_.wallet.GetDepositWallet();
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
  EXPECT_FLOAT_EQ(state_.wallet.GetDepositWallet(), deposit - 20);
}

}  // namespace
}  // namespace client
