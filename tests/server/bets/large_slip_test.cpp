#include <gtest/gtest.h>

#include <string>

#include "tests/server/bets/bets_fixture.h"

namespace server::bets {
namespace {

// A slip of 500 lines (the most a slip may hold, some 25 KB once form-encoded) is read
// whole and placed.
TEST_F(BetsTest, FiveHundredLineSlipIsPlaced) {
  ASSERT_TRUE(
      ApplyWalletChange(server_.db(), user_,
                        {.kind = kLedgerCredit, .deposit = Rupees(2000), .reference = "test"},
                        server_.clock().NowUnixSeconds())
          .ok());
  std::string lines;
  for (int i = 0; i < 500; ++i)
    lines += std::string(i == 0 ? "" : ",") + R"({"value":5,"index":"127"})";
  testing::ReplyProbe reply =
      Post("betplace.php", MainSlip(R"({"bets":[)" + lines + "]}", "31", "2500"));
  EXPECT_EQ(reply.Int("status"), 1) << reply.Text("message");
  EXPECT_EQ(reply.Number("wallet"), 500);
  EXPECT_EQ(CountLines(), 500);
  ExpectLedgerAddsUp(user_);
}

}  // namespace
}  // namespace server::bets
