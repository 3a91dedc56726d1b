#include <gtest/gtest.h>

#include "platform/ui/list_container.h"
#include "tests/client/payments/payments_lobby.h"

namespace client {
namespace {

constexpr char kTransfer[] = "transferequest.php";
constexpr char kLines[] = "UnclearHistroy.php";

// The balance test comes before the minimum test; each refusal shows for 2 s and sends
// nothing; a whole amount within the balance is sent as typed.
TEST(UnclearWalletTest, TransferChecksInOrderWithTheirTexts) {
  struct Case {
    const char* name;
    float unclear;
    const char* amount;
    const char* banner;  // empty: sent
  } cases[] = {
      {"the whole balance", 50, "50", ""},
      {"past the balance", 50, "51", "your wallet not enough"},
      {"zero", 50, "0", "you can transfer minimum \u20b9 1"},
      {"negative over a smaller balance", -5, "-3", "your wallet not enough"},
      {"not whole", 50, "5.5", "Please enter the amount as a whole number"},
      {"text after the number", 50, "12abc", "Please enter the amount as a whole number"},
  };
  for (const Case& c : cases) {
    PaymentsLobby f;
    f.OpenFromMenu("OpenUnclearWallet");
    f.state.wallet.SetUnclearWallet(c.unclear);
    f.Put("TransferUnclear.TranstionInput", c.amount);
    f.Tap("RequestTransfer");
    if (*c.banner == '\0') {
      EXPECT_EQ(f.LastFields(kTransfer),
                (std::vector<std::string>{"verToken=token-1", std::string("amount=") + c.amount}))
          << c.name;
      continue;
    }
    f.ExpectRefused(kTransfer, c.banner, c.name);
  }
}

// An accepted transfer takes the unclear and win balances from the reply and the Lobby
// shows them at once; the deposit balance stays. A press in flight sends nothing.
TEST(UnclearWalletTest, AcceptedTransferTakesBothBalances) {
  PaymentsLobby f;
  f.OpenFromMenu("OpenUnclearWallet");
  f.state.wallet.SetDepositWallet(70);
  f.state.wallet.SetUnclearWallet(50);
  f.Put("TransferUnclear.TranstionInput", "50");
  f.Tap("RequestTransfer");
  f.Tap("RequestTransfer");
  EXPECT_EQ(f.SentTo(kTransfer), 1u);
  f.Answer(
      kTransfer,
      R"([{"status":1,"UnclearWallet":0,"winamoiunt":250,"wallet":9,"message":"Transfer successful"}])");
  EXPECT_EQ(f.state.wallet.GetUnclearWallet(), 0);
  EXPECT_EQ(f.state.wallet.GetWinWallet(), 250);
  EXPECT_EQ(f.state.wallet.GetDepositWallet(), 70);
  EXPECT_EQ(f.LabelAt("TranUnclearWallet").text(), "0");
  EXPECT_EQ(f.LabelAt("WinWalletaddfundsPanel").text(), "\u20b9250");
  EXPECT_EQ(f.Banner(), "Transfer successful");
}

// The unclear panel lists the cached markets; a row's button opens the popup with that
// market's lines, labelled by game type; a refusal shows the server's message instead of
// rows. The back key closes the popup before the panel it opened from.
TEST(UnclearWalletTest, MarketRowOpensItsLinesInThePopup) {
  PaymentsLobby f;
  f.Answer("market.php", LobbyFixture::Markets({{1, "Kalyan", "11:00", "12:00"},
                                                {3, "Time Bazar", "13:00", "14:00"}}));
  f.OpenFromMenu("OpenUnclearWallet");
  auto& markets =
      static_cast<platform::ui::ListContainer&>(f.NodeAt("UnclearHistroy.MarketContainer"));
  ASSERT_EQ(markets.RowCount(), 2u);
  EXPECT_EQ(markets.Row(1)->TextElements()[0]->text(), "Time Bazar");
  ASSERT_EQ(markets.Row(1)->FindAs<platform::ui::Button>("marketHistroy")->Press(),
            platform::ui::InputResult::kAccepted);
  EXPECT_TRUE(f.NodeAt("PanelOn").active());
  EXPECT_EQ(f.LastFields(kLines), (std::vector<std::string>{"verToken=token-1", "market=3"}));
  f.Answer(kLines,
           R"([{"status":1,"message":"","amount":20,"panna":11,"opneclose":2,"numberstring":"05"},
      {"status":1,"amount":12.5,"panna":3,"opneclose":1,"numberstring":"127"},
      {"status":1,"amount":5,"panna":40,"opneclose":1,"numberstring":"9"}])");
  auto& lines = static_cast<platform::ui::ListContainer&>(f.NodeAt("UnclearHistroyConatiner"));
  ASSERT_EQ(lines.RowCount(), 3u);
  const auto row = [&](std::size_t k) {
    std::vector<std::string> texts;
    for (auto* label : lines.Row(k)->TextElements())
      texts.push_back(label->text());
    return texts;
  };
  EXPECT_EQ(row(0), (std::vector<std::string>{"20", "Jodi Ghara", "Close", "05"}));
  EXPECT_EQ(row(1), (std::vector<std::string>{"12.5", "Single Pana", "Open", "127"}));
  EXPECT_EQ(row(2)[1], "40");
  EXPECT_EQ(
      f.CountLogged(
          R"([{"status":1,"message":"","amount":20,"panna":11,"opneclose":2,"numberstring":"05"},
      {"status":1,"amount":12.5,"panna":3,"opneclose":1,"numberstring":"127"},
      {"status":1,"amount":5,"panna":40,"opneclose":1,"numberstring":"9"}])"),
      1);

  markets.Row(0)->FindAs<platform::ui::Button>("marketHistroy")->Press();
  f.Answer(kLines, R"([{"status":0,"message":"No bets found"}])");
  EXPECT_EQ(lines.RowCount(), 0u);
  EXPECT_EQ(f.LabelAt("UnclearHistroy.SHowError").text(), "No bets found");

  f.screens.PressBack();
  f.loop.Tick(0);
  EXPECT_FALSE(f.NodeAt("PanelOn").active());
  EXPECT_TRUE(f.NodeAt("UnclearWalletPanel").active());
  f.screens.PressBack();
  f.loop.Tick(0);
  EXPECT_FALSE(f.NodeAt("UnclearWalletPanel").active());
}

}  // namespace
}  // namespace client
