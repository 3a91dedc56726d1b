/*
 * Runs the operator's market commands against a server whose clock stands at 10:00 on 2026-12-22,
 * and checks exit codes, printed text and stored data together. Commands go through Admin, while
 * markets, users and bet lines are mostly set up directly on the server. The settlement test
 * follows one result from the command through the bet lines and the winner's balance to the public
 * market list, so its steps depend on each other and on their order.
 */
#include "server/markets/admin/markets_admin.h"

#include <gtest/gtest.h>

#include "server/accounts/wallet_ledger.h"
#include "server/markets/market_store.h"
#include "server/markets/operator_content.h"
#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::markets {
namespace {

using catalog_testing::CatalogServer;
using catalog_testing::Json;
using catalog_testing::TestUser;
using catalog_testing::TextOf;
using BetLine = CatalogServer::BetLine;

class MarketsAdminTest : public ::testing::Test {
 protected:
  // Returns the exit code: 0 for success, 2 for the refusals tested here. The first word is the
  // command, the rest its flags.
  int Admin(const std::vector<std::string>& words) {
    return server_.Admin(RegisterMarketsAdminCommands, words);
  }

  // Gives 0 for a pending line, 1 for a won one and 2 for a lost one. The two dereferences unwrap
  // the query result and then the optional value, so the line must exist.
  int LineStatus(int64_t line) {
    return static_cast<int>(
        **server_.db().QueryInt("SELECT status FROM bet_lines WHERE id = ?", line));
  }

  CatalogServer server_;
};

// The operator adds and edits markets; each command prints what it did.
TEST_F(MarketsAdminTest, AddsAndEditsMarkets) {
  ASSERT_EQ(Admin({"add-market", "--name", "Kalyan", "--open", "15:45", "--close", "17:45"}), 0);
  EXPECT_EQ(server_.admin_out(), "added market 1 Kalyan (15:45 - 17:45)\n");
  // Only the close time is given, and the printed line shows that the name and open time were
  // kept.
  ASSERT_EQ(Admin({"edit-market", "--id", "1", "--close", "18:00"}), 0);
  EXPECT_EQ(server_.admin_out(), "edited market 1 Kalyan (15:45 - 18:00)\n");
  ASSERT_EQ(Admin({"rules", "--id", "1", "--text", "Play fair"}), 0);
  EXPECT_EQ(server_.admin_out(), "set rule 1\n");
  ASSERT_EQ(Admin({"payment-details", "--upi", "op@upi", "--name", "Operator"}), 0);
  EXPECT_EQ(LoadPaymentDetails(server_.db())->value().upi_id, "op@upi");
}

// `markets` lists every market with its hours and today's result, in aligned columns.
TEST_F(MarketsAdminTest, MarketsListingShowsHoursAndTodaysResult) {
  ASSERT_EQ(Admin({"markets"}), 0);
  EXPECT_EQ(server_.admin_out(), "no markets\n");
  server_.AddMarket("Kalyan", "09:30", "11:30");
  server_.AddMarket("Milan Night", "21:00", "23:00");
  ASSERT_TRUE(DeclareResult(server_.db(), 1, "2026-12-22", MarketHalf::kOpen, "127").ok());
  // Yesterday's result must not appear: the second row still shows the placeholder for today.
  ASSERT_TRUE(DeclareResult(server_.db(), 2, "2026-12-21", MarketHalf::kOpen, "456").ok());
  ASSERT_EQ(Admin({"markets"}), 0) << server_.admin_err();
  EXPECT_EQ(server_.admin_out(),
            "id  name         open   close  result\n"
            "1   Kalyan       09:30  11:30  127-0\n"
            "2   Milan Night  21:00  23:00  ***-**-***\n");
}

// Bad arguments print an error and exit non-zero, and change nothing.
TEST_F(MarketsAdminTest, RefusesBadArguments) {
  // Gives the rows below a real market 1 to name, and the checks after the loop something that
  // must stay unchanged.
  server_.AddMarket("Kalyan", "15:45", "17:45");
  // Some rows have the right form but name something that does not exist, such as market 9 or 30
  // February. A result command must give exactly one half, and an edit at least one change.
  const std::vector<std::string> cases[] = {
      {"add-market", "--name", "X", "--open", "15:45"},
      {"add-market", "--name", "X", "--open", "25:00", "--close", "17:45"},
      {"add-market", "--name", "X", "--open", "15:45", "--close", "17:45", "--day", "1"},
      {"edit-market", "--id", "2", "--name", "Y"},
      {"edit-market", "--id", "1"},
      {"edit-market", "--id", "one", "--name", "Y"},
      {"result", "--market", "1"},
      {"result", "--market", "1", "--open", "127", "--close", "459"},
      {"result", "--market", "1", "--open", "721"},
      {"result", "--market", "1", "--close", "459"},
      {"result", "--market", "9", "--open", "127"},
      {"result", "--open", "127"},
      {"result", "--market", "1", "--open", "127", "--day", "2026-02-30"},
      {"result", "--market", "1", "--open", "127", "--day", "22-12-2026"},
      {"rules", "--id", "0", "--text", "x"},
      {"payment-details", "--upi", "not an id", "--name", "Operator"},
  };
  for (const auto& words : cases) {
    // The label uses the first three words, which even the shortest rows have.
    EXPECT_EQ(Admin(words), 2) << words[0] << " " << words[1] << " " << words[2];
    EXPECT_TRUE(server_.admin_err().starts_with("error: ")) << server_.admin_err();
  }
  EXPECT_EQ(ListMarkets(server_.db())->size(), 1u);
  EXPECT_EQ(ResultText(*ResultOfDay(server_.db(), 1, "2026-12-22")), "***-**-***");
  EXPECT_TRUE(ListRules(server_.db())->empty());
}

// Declaring a half's result updates the market's result text and settles that half's
// pending main-game lines in the same step, crediting the winners.
TEST_F(MarketsAdminTest, ResultSettlesTheHalfAndShowsInTheMarketList) {
  // At 10:00 the open half has passed its time but the close half has not, so one market covers
  // both the normal and the early declaration.
  server_.AddMarket("Kalyan", "09:30", "11:30");
  TestUser user = server_.AddUser("9000000001", Rupees(100));
  // Takes the stakes of the three lines below, 10 rupees each.
  ASSERT_TRUE(DebitForBet(server_.db(), user.id, Rupees(30), "test", 0).ok());
  // Wins because 1+2+7 = 10 ends in 0, the digit this line bets on.
  const int64_t wins = server_.AddBetLine(
      user, BetLine{.half = 1, .game_type = 1, .number = "0", .amount = Rupees(10)});
  // The digits of 136 also add up to 10, but this line bets on the whole panna, so sharing the
  // final digit with 127 is not enough.
  const int64_t loses = server_.AddBetLine(
      user, BetLine{.half = 1, .game_type = 3, .number = "136", .amount = Rupees(10)});
  // Bets on the same digit as the winner but on the close half, so it must stay pending when the
  // open result is settled.
  const int64_t close_half = server_.AddBetLine(
      user, BetLine{.half = 2, .game_type = 1, .number = "0", .amount = Rupees(10)});

  ASSERT_EQ(Admin({"result", "--market", "1", "--open", "127"}), 0) << server_.admin_err();
  EXPECT_EQ(server_.admin_out(),
            "market 1 open result 127 on 2026-12-22: 127-0; settled 2 lines, 1 won, paid 95\n");
  EXPECT_EQ(LineStatus(wins), 1);
  EXPECT_EQ(LineStatus(loses), 2);
  EXPECT_EQ(LineStatus(close_half), 0);
  // The payout of 95 for a stake of 10 goes to the winnings balance.
  EXPECT_EQ(ReadBalances(server_.db(), user.id)->winnings, Rupees(95));

  Json markets = Json::Parse(server_.Post("market.php", {}).body);
  EXPECT_EQ(TextOf(markets.Only(), "result"), "127-0");

  // The close half takes bets until 11:30: declaring it earlier is refused unless forced.
  EXPECT_EQ(Admin({"result", "--market", "1", "--close", "459"}), 2);
  EXPECT_EQ(server_.admin_err(),
            "error: betting on market 1 Kalyan close closes at 11:30 on 2026-12-22; give --force"
            " to declare the result now\n");
  // Naming a later day does not get round the betting hours, and the refused command leaves the
  // line pending.
  EXPECT_EQ(Admin({"result", "--market", "1", "--close", "459", "--day", "2026-12-23"}), 2);
  EXPECT_EQ(LineStatus(close_half), 0);
  // With --force the close half is settled early: 4+5+9 = 18 gives 8, so the line on 0 loses.
  ASSERT_EQ(Admin({"result", "--market", "1", "--close", "459", "--force"}), 0)
      << server_.admin_err();
  EXPECT_EQ(LineStatus(close_half), 2);
  EXPECT_EQ(TextOf(Json::Parse(server_.Post("market.php", {}).body).Only(), "result"),
            "127-08-459");
}

}  // namespace
}  // namespace server::markets
