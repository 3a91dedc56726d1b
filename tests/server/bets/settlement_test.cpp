#include "server/bets/settlement.h"

#include <gtest/gtest.h>

#include "server/core/transaction.h"
#include "tests/server/bets/bets_fixture.h"

namespace server::bets {
namespace {

class SettlementTest : public BetsTest {
 protected:
  // One bet of 10 on `number` of game `panna` on the given market-half codes.
  void Bet(const std::string& panna, const std::string& number, const std::string& codes) {
    const std::string lines = R"({"bets":[{"value":10,"index":")" + number + "\"}]}";
    const size_t halves = std::count(codes.begin(), codes.end(), ',') + 1;
    testing::ReplyProbe reply =
        Post("betplace.php", MainSlip(lines, codes, std::to_string(10 * halves), panna));
    ASSERT_EQ(reply.Int("status"), 1) << panna << " " << number << ": " << reply.Text("message");
  }

  SettlementSummary Declare(games::Half half,
                            const std::string& panna,
                            const std::string& open_panna = "") {
    Transaction tx(server_.db());
    Result<SettlementSummary> summary = SettleMarketHalf(
        server_.db(), 3, half, panna,
        {.day = "2026-12-22", .open_panna = open_panna, .rates = rates_, .now_unix = 1});
    EXPECT_TRUE(summary.ok()) << summary.error().message;
    EXPECT_TRUE(tx.Commit().ok());
    return summary.ok() ? *summary : SettlementSummary{};
  }

  // status and winning of every line, in placing order.
  std::vector<std::pair<int64_t, Paise>> Lines() {
    std::vector<std::pair<int64_t, Paise>> out;
    Result<Statement> rows =
        server_.db().Query("SELECT status, winning FROM bet_lines ORDER BY id");
    while (*rows->Step())
      out.emplace_back(rows->Int(0), rows->Int(1));
    return out;
  }

  PayoutRates rates_ = PayoutRates::Defaults();
};

using Outcomes = std::vector<std::pair<int64_t, Paise>>;

// Open result 127 (ank 0): ank and panna lines of the open half are decided, the rest wait.
TEST_F(SettlementTest, OpenResultSettlesAnkAndPannaLinesOfTheOpenHalf) {
  Bet("1", "0", "31");      // single ank 0: wins 9.5x
  Bet("1", "5", "31");      // loses
  Bet("3", "127", "31");    // single panna: wins 150x
  Bet("4", "118", "31");    // double panna, loses
  Bet("3", "127", "32");    // the close half: waits
  Bet("2", "5", "31");      // jodi: waits for the close
  Bet("16", "1235", "31");  // half sangam: waits for the close
  SettlementSummary summary = Declare(games::Half::kOpen, "127");
  EXPECT_EQ(summary.settled, 4);
  EXPECT_EQ(summary.won, 2);
  EXPECT_EQ(summary.paid, Rupees(95) + Rupees(1500));
  EXPECT_EQ(Lines(),
            (Outcomes{{1, Rupees(95)}, {2, 0}, {1, Rupees(1500)}, {2, 0}, {0, 0}, {0, 0}, {0, 0}}));
  Balances balances = BalancesOf(user_);
  EXPECT_EQ(balances.winnings, Rupees(1595));
  EXPECT_EQ(balances.at_stake, Rupees(30));
  ExpectLedgerAddsUp(user_);
}

// Close result 459 (ank 8) after open 127 (ank 0): jodi 08 and the sangams are decided.
TEST_F(SettlementTest, CloseResultSettlesJodiAndSangamsWithTheOpenResult) {
  Bet("2", "8", "31");        // jodi 08: wins 95x
  Bet("2", "80", "31");       // loses
  Bet("16", "1278", "31");    // half sangam A 127-8: wins 1000x
  Bet("17", "0459", "31");    // half sangam B 0-459: wins 1000x
  Bet("18", "127459", "31");  // full sangam: wins 10000x
  Bet("5", "0", "32");        // triple 000 on the close half: loses
  Bet("3", "127", "31");      // open-half panna: the open result's, not this one's
  SettlementSummary summary = Declare(games::Half::kClose, "459", "127");
  EXPECT_EQ(summary.settled, 6);
  EXPECT_EQ(Lines(), (Outcomes{{1, Rupees(950)},
                               {2, 0},
                               {1, Rupees(10000)},
                               {1, Rupees(10000)},
                               {1, Rupees(100000)},
                               {2, 0},
                               {0, 0}}));
  ExpectLedgerAddsUp(user_);
  // Declaring again settles nothing twice.
  EXPECT_EQ(Declare(games::Half::kClose, "459", "127").settled, 0);
}

// A ghara line waits for the operator, who pays the rate of its game or a given amount.
TEST_F(SettlementTest, GharaLinesAreSettledByHand) {
  const std::string links = R"({"Items":[
    {"market":"3","open":"1","close":"0","market1":"4","open1":"2","close1":1},
    {"market":"3","open":"1","close":"0","market1":"5","open1":"3","close1":1}]})";
  ASSERT_EQ(Post("gharabetting.php", {{"verToken", token_},
                                      {"SelectBtn", links},
                                      {"market", "3"},
                                      {"amount", "20"},
                                      {"panna", "11"},
                                      {"opneclose", "1"}})
                .Int("status"),
            1);
  EXPECT_EQ(Declare(games::Half::kOpen, "127").settled, 0);

  Transaction tx(server_.db());
  Result<HandSettlement> won =
      SettleLineByHand(server_.db(), 1, LineOutcome::kWon, std::nullopt, rates_, 1);
  ASSERT_TRUE(won.ok()) << won.error().message;
  EXPECT_EQ(won->winning, Rupees(950));
  Result<HandSettlement> lost =
      SettleLineByHand(server_.db(), 2, LineOutcome::kLost, std::nullopt, rates_, 1);
  ASSERT_TRUE(lost.ok());
  EXPECT_FALSE(SettleLineByHand(server_.db(), 2, LineOutcome::kWon, Rupees(5), rates_, 1).ok());
  EXPECT_FALSE(SettleLineByHand(server_.db(), 99, LineOutcome::kWon, Rupees(5), rates_, 1).ok());
  ASSERT_TRUE(tx.Commit().ok());
  EXPECT_EQ(Lines(), (Outcomes{{1, Rupees(950)}, {2, 0}}));
  ExpectLedgerAddsUp(user_);
}

// The settings file overrides single rates; a typo is an error, not a silent default.
TEST(PayoutRatesTest, SettingsFileOverridesDefaultsAndRefusesTypos) {
  Result<PayoutRates> rates = ParsePayoutRates(
      "# payouts\nmarquee = hello\npayout.jodi = 90 # lower\npayout.single_ank=9.25\n");
  ASSERT_TRUE(rates.ok()) << rates.error().message;
  EXPECT_EQ(rates->Winnings(PayoutKind::kJodi, Rupees(10)), Rupees(900));
  EXPECT_EQ(rates->Winnings(PayoutKind::kSingleAnk, Rupees(10)), 9250);
  EXPECT_EQ(rates->Winnings(PayoutKind::kFullSangam, Rupees(1)), Rupees(10000));
  EXPECT_FALSE(ParsePayoutRates("payout.jodee = 90\n").ok());
  EXPECT_FALSE(ParsePayoutRates("payout.jodi = -1\n").ok());
  EXPECT_FALSE(ParsePayoutRates("payout.jodi\n").ok());
  EXPECT_EQ(rates->Winnings(PayoutKind::kFullSangam, kMaxPaise), kMaxPaise);
  EXPECT_EQ(LoadPayoutRates("/nonexistent/settings.conf")->HundredthsFor(PayoutKind::kJodi), 9500);
}

}  // namespace
}  // namespace server::bets
