/*
 * Plays the money panels of the Lobby from two sides: the operator's, through Admin commands on
 * the reference server, and the player's, through taps and typed text on widgets found by path.
 * The fixture holds one SignedInLobby, and the checks compare labels, list rows and the wallet in
 * RunState with what the server answered. Money credited by an Admin command is picked up by
 * signing in again before the Lobby opens, while a change the operator makes later is picked up by
 * tapping RotateImage and waiting for the new balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "client/foundation/decimal_text.h"
#include "client/foundation/endpoints.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "client/foundation/replies.h"
#include "platform/device/clipboard.h"
#include "platform/device/image_codec.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

constexpr char kDemoMobile[] = "9876543210";

class PaymentsServerTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on without a server and a
  // signed-in user. The clipboard is set before a test loads the Lobby, so the screens find it
  // from the start.
  void SetUp() override {
    ASSERT_TRUE(lobby_.started());
    lobby_.state().clipboard = &clipboard_;
  }

  // Signs the demo user in again, so the record holds what admin commands changed since,
  // and opens the Lobby.
  void SignInAndOpenLobby() {
    lobby_.SignIn();
    lobby_.OpenLobby();
  }

  bool RunUntil(const std::function<bool()>& done) { return lobby_.RunUntil(done); }
  bool Settle() { return lobby_.Settle(); }
  RunState& state() { return lobby_.state(); }
  // Sends a request through the same loop and api as the Lobby, but straight from the test, so no
  // panel has to be open and the raw reply body comes back for checking.
  std::string Exchange(std::string_view name, std::vector<std::string> values) {
    return ExchangeOnce(lobby_.loop(), lobby_.curl(), lobby_.context().api, name, std::move(values))
        .body;
  }

  template <typename T>
  T* At(std::string_view path) {
    T* node = lobby_.screen().FindAs<T>(path);
    EXPECT_NE(node, nullptr) << path;
    return node;
  }
  std::string Text(std::string_view path) { return At<platform::ui::Label>(path)->text(); }
  void Put(std::string_view path, std::string text) {
    At<platform::ui::TextField>(path)->SetText(std::move(text));
  }
  void Tap(std::string_view path) {
    ASSERT_EQ(At<platform::ui::Button>(path)->Press(), platform::ui::InputResult::kAccepted)
        << path;
  }
  // Settling after the tap lets the requests that opening the panel started come back before the
  // test reads its labels and rows.
  void OpenFromMenu(std::string_view entry) {
    Tap("OpenSidePanel");
    Tap(entry);
    ASSERT_TRUE(Settle());
  }
  // Presses `button` and waits until the banner shows the server's answer.
  std::string PressAndReadBanner(std::string_view button) {
    Tap(button);
    EXPECT_TRUE(RunUntil([&] { return !Text("ErrorPanel/ErrorText").empty(); }));
    const std::string banner = Text("ErrorPanel/ErrorText");
    At<platform::ui::Panel>("ErrorPanel")->SetActive(false);
    // Clearing the text matters because the wait above ends on the first non-empty banner. Without
    // it a second press with the same expected answer, as in the withdrawal test, would return the
    // old text at once.
    At<platform::ui::Label>("ErrorPanel/ErrorText")->SetText("");
    return banner;
  }
  // The texts keep the order of the row's TextElements, and the column indexes in the tests count
  // in that order.
  std::vector<std::string> RowTexts(std::string_view list, std::size_t k) {
    std::vector<std::string> texts;
    for (auto* label : At<platform::ui::ListContainer>(list)->Row(k)->TextElements())
      texts.push_back(label->text());
    return texts;
  }
  // The id of the operator's pending request whose console line holds `needle`.
  std::string PendingId(const std::string& listing, const std::string& needle) {
    // The listing is the name of the Admin command to run, such as "deposits". The first line that
    // holds the needle wins, so the needle must be particular enough to single out one request.
    const std::string listed = lobby_.Admin({listing});
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) {
      // The id is the text before the line's first space.
      if (line.find(needle) != std::string::npos)
        return line.substr(0, line.find(' '));
    }
    ADD_FAILURE() << needle << " not in " << listed;
    return "";
  }

  // The screens copy to it until they are gone: it outlives them.
  platform::MemoryClipboard clipboard_;
  SignedInLobby lobby_;
};

// The deposit panel shows the operator's UPI id and draws its QR picture; a deposit the
// operator approves shows as successful in the history, and the Lobby's balance grows at
// the next wallet refresh.
TEST_F(PaymentsServerTest, ApprovedDepositShowsInHistoryAndBalance) {
  lobby_.OpenLobby();
  // Kept as the starting balance: the checks below expect this value until the refresh and this
  // value plus 250 after it.
  const float deposit = state().wallet.GetDepositWallet();
  OpenFromMenu("OpenDepositPanel");
  EXPECT_FALSE(Text("UPIIDCopy").empty());
  const auto& picture = At<platform::ui::Image>("targetImage")->picture();
  ASSERT_NE(picture.bytes, nullptr);
  // Decoding the bytes proves that a complete PNG within the pixel limit arrived, which a mere
  // non-null check would not.
  EXPECT_TRUE(platform::PngImageCodec()
                  .Decode(std::string(picture.bytes->begin(), picture.bytes->end()),
                          platform::kMaxImagePixels)
                  .has_value());
  Tap("CopyButon");
  EXPECT_EQ(clipboard_.Text(), Text("UPIIDCopy"));

  Put("AmountInput", "250");
  Put("Depostie.TranstionInput", "UTR987654321");
  EXPECT_EQ(PressAndReadBanner("RequestDeposite"), "Deposit request submitted");
  // The reference typed into the form is also the needle, which ties the operator's approval to
  // this very deposit.
  lobby_.Admin({"approve-deposit", "--id", PendingId("deposits", "UTR987654321")});
  // Admin and PendingId record failures without ending the test, so this check stops it before
  // later steps build on a command that did not work.
  ASSERT_FALSE(HasFailure());

  Tap("CloseDepositPanel");
  OpenFromMenu("OpenDepositHistory");
  ASSERT_GT(At<platform::ui::ListContainer>("DespositeConatiner")->RowCount(), 0u);
  const std::vector<std::string> newest = RowTexts("DespositeConatiner", 0);
  EXPECT_EQ(newest[0], "Deposit");
  EXPECT_EQ(newest[1], "250");
  EXPECT_EQ(newest[2], "Success");
  // The approval has already happened on the server, yet the Lobby still shows the old balance,
  // because opening the history does not refresh the wallet.
  EXPECT_EQ(Text("HomeBetWallet1"), DecimalText(deposit));

  Tap("RotateImage");
  ASSERT_TRUE(RunUntil([&] { return Text("HomeBetWallet1") == DecimalText(deposit + 250); }));
  EXPECT_EQ(Text("MainWalletaddfundsPanel"), "\u20b9" + DecimalText(deposit + 250));
}

// A withdrawal the operator rejects and one it approves with a tax: the history shows both
// with their amounts, the tax and what was paid; the rejected amount is back in winnings.
TEST_F(PaymentsServerTest, RejectedAndTaxedWithdrawalsInHistory) {
  lobby_.Admin({"credit", "--mobile", kDemoMobile, "--amount", "1500", "--wallet", "winnings"});
  ASSERT_FALSE(HasFailure());
  SignInAndOpenLobby();
  // The exact amount is a precondition for the sums below: 1500 less 600 is 900, and less 700 is
  // 200.
  ASSERT_EQ(state().wallet.GetWinWallet(), 1500);
  OpenFromMenu("OpenWithdrawalPanel");
  Put("WithdrawalAmount", "600");
  EXPECT_EQ(PressAndReadBanner("GenrateRequest"), "Withdrawal request submitted");
  // The amount leaves winnings when the request is made, before the operator decides on it.
  EXPECT_EQ(state().wallet.GetWinWallet(), 900);
  EXPECT_EQ(Text("WinWalletaddfundsPanel"), "\u20b9900");
  Put("WithdrawalAmount", "700");
  EXPECT_EQ(PressAndReadBanner("GenrateRequest"), "Withdrawal request submitted");
  // The spaces around the amount make it match as a whole word, so a figure such as 1600 on
  // another line is not taken for 600.
  lobby_.Admin({"reject-withdrawal", "--id", PendingId("withdrawals", " 600 ")});
  lobby_.Admin({"approve-withdrawal", "--id", PendingId("withdrawals", " 700 "), "--tax", "70"});
  ASSERT_FALSE(HasFailure());

  Tap("Withdrawlarecords.GetMarketId");
  ASSERT_TRUE(Settle());
  // The newest request comes first. Of 700 with a tax of 70, 630 is paid out. The sixth text is
  // read from the row itself, so the comparison pins down the first five columns.
  EXPECT_EQ(RowTexts("WithdrawlsConatiner", 0),
            (std::vector<std::string>{"UPI", "700", "70", "630", "Success",
                                      RowTexts("WithdrawlsConatiner", 0)[5]}));
  EXPECT_EQ(RowTexts("WithdrawlsConatiner", 1),
            (std::vector<std::string>{"UPI", "600", "0", "0", "Reject",
                                      RowTexts("WithdrawlsConatiner", 1)[5]}));
  Tap("RotateImage");
  // The rejected 600 returns to the 200 left after both requests, giving 800, while the approved
  // 700 stays out.
  ASSERT_TRUE(RunUntil([&] { return state().wallet.GetWinWallet() == 800; }));
}

// A transfer out of the unclear wallet takes both balances from the server; a market's
// row opens the user's unsettled lines on it, labelled by game type and half.
TEST_F(PaymentsServerTest, UnclearTransferAndOneMarketsLines) {
  lobby_.Admin({"credit", "--mobile", kDemoMobile, "--amount", "80", "--wallet", "unclear"});
  ASSERT_FALSE(HasFailure());
  SignInAndOpenLobby();
  // A market whose open half still takes bets this morning.
  int market = 0;
  // Takes the first market whose opening time, placed on the clock's date, is still ahead. With
  // the clock at 10:00, one opening at 20:00 qualifies and one opening at 09:00 does not. A time
  // that gives no value is passed over, and 0 means none was found.
  for (const Marketdata& m : JsonHelper::FromJson<Marketdata>(state().MarketsData)) {
    const auto opens = platform::TimeOnDate(m.opentime, lobby_.clock().LocalNow());
    if (market == 0 && opens && opens->utc > lobby_.clock().LocalNow().utc)
      market = m.id;
  }
  ASSERT_NE(market, 0) << state().MarketsData;
  // The bet is sent without a screen, since the test needs its lines on the server and not the
  // betting panel. The "1" is joined on as text, so market 3 gives "31", and "30" equals the two
  // values 10 and 20 added up.
  const std::string bet =
      Exchange(endpoint::kBetPlace,
               {"0", R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})",
                std::to_string(market) + "1", std::to_string(market), "30", "3", "1"});
  ASSERT_EQ(JsonHelper::FromJson<ChangePassResponse>(bet).at(0).status, 1) << bet;
  // Read after the bet, so that the later check measures the transfer alone.
  const float winnings = state().wallet.GetWinWallet();

  OpenFromMenu("OpenUnclearWallet");
  EXPECT_EQ(Text("TranUnclearWallet"), "80");
  Put("TransferUnclear.TranstionInput", "30");
  EXPECT_EQ(PressAndReadBanner("RequestTransfer"), "Transfer successful");
  // Both balances move by the 30 transferred: unclear goes from 80 to 50, and winnings rise by the
  // same amount.
  EXPECT_EQ(state().wallet.GetUnclearWallet(), 50);
  EXPECT_EQ(state().wallet.GetWinWallet(), winnings + 30);
  EXPECT_EQ(Text("TranUnclearWallet"), "50");

  auto* markets = At<platform::ui::ListContainer>("UnclearHistroy.MarketContainer");
  // Guards the row lookup below, where market 3 is read at index 2, so the list needs at least as
  // many rows as the id.
  ASSERT_GE(markets->RowCount(), static_cast<std::size_t>(market));
  platform::ui::Node* row = markets->Row(market - 1);  // ids run 1, 2, 3 ... in list order
  ASSERT_EQ(row->TextElements()[1]->text(), std::to_string(market));
  ASSERT_EQ(row->FindAs<platform::ui::Button>("marketHistroy")->Press(),
            platform::ui::InputResult::kAccepted);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(At<platform::ui::Panel>("PanelOn")->active());
  auto* lines = At<platform::ui::ListContainer>("UnclearHistroyConatiner");
  ASSERT_EQ(lines->RowCount(), 2u) << Text("UnclearHistroy.SHowError");
  std::vector<std::vector<std::string>> rows = {RowTexts("UnclearHistroyConatiner", 0),
                                                RowTexts("UnclearHistroyConatiner", 1)};
  // Sorting makes the check independent of the order in which the lines are listed. Rows compare
  // by their first text, so "10" comes before "20".
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"10", "Single Pana", "Open", "127"},
                                                         {"20", "Single Pana", "Open", "136"}}));
  Tap("PopupHide");
  EXPECT_FALSE(At<platform::ui::Panel>("PanelOn")->active());
}

}  // namespace
}  // namespace client
