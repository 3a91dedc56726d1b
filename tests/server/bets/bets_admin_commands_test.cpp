/*
 * Posts a ghara bet through the public endpoint, then runs the settle-line admin command in
 * process on the same database. The tests check the exit code, the printed text and the balances:
 * refused arguments leave the stake where it was, while a win turns it into winnings.
 */
#include "server/bets/bets_admin_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/server/bets/bets_fixture.h"

namespace server::bets {
namespace {

class SettleLineCommandTest : public BetsTest {
 protected:
  int Run(const std::vector<std::string>& words) {
    // Both streams are emptied first, so the assertions after a call see only what that call
    // printed.
    out_.str("");
    err_.str("");
    AdminContext ctx{server_.db(), server_.clock(), server_.env()};
    return commands_.Run(ctx, words, out_, err_);
  }
  void PlaceDigitGhara() {
    const std::string links = R"({"Items":[
      {"market":"3","open":"1","close":"0","market1":"4","open1":"2","close1":1}]})";
    // As the first bet in a new database this line gets id 1, which the tests pass as --id. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(Post("gharabetting.php", {{"verToken", token_},
                                        {"SelectBtn", links},
                                        {"market", "3"},
                                        {"amount", "10"},
                                        {"panna", "11"},
                                        {"opneclose", "1"}})
                  .Int("status"),
              1);
  }

  AdminCommands commands_ = [] {
    AdminCommands commands;
    RegisterBetsAdminCommands(commands);
    return commands;
  }();
  std::ostringstream out_;
  std::ostringstream err_;
};

// Bad arguments: a clear error, a non-zero exit and the line still pending.
TEST_F(SettleLineCommandTest, BadArgumentsAreRefused) {
  PlaceDigitGhara();
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"settle-line"},
                                             {"settle-line", "--id", "x", "--lost", "1"},
                                             {"settle-line", "--id", "1", "--amount", "5"},
                                             {"settle-line", "--id", "9", "--mode", "won"}}) {
    EXPECT_NE(Run(words), 0) << words.size();
    EXPECT_NE(err_.str().find("error: "), std::string::npos);
  }
  EXPECT_EQ(BalancesOf(user_).at_stake, Rupees(10));
}

// The documented form pays the digit-ghara rate and prints what it did.
TEST_F(SettleLineCommandTest, WonLinePaysTheRateOfItsGame) {
  PlaceDigitGhara();
  EXPECT_EQ(Run({"settle-line", "--id", "1", "--won"}), 0) << err_.str();
  // 10 staked at 95 times pays 950; the whole text is compared, newline included.
  EXPECT_EQ(out_.str(), "bet line 1 settled as won, 950 credited to user 1\n");
  // A settled line refuses a second outcome, so the winnings below stay at 950.
  EXPECT_NE(Run({"settle-line", "--id", "1", "--lost"}), 0);
  EXPECT_EQ(BalancesOf(user_).winnings, Rupees(950));
  ExpectLedgerAddsUp(user_);
}

}  // namespace
}  // namespace server::bets
