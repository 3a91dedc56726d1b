#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/server/app/app_fixture.h"

namespace server {
namespace {

// 200 bets of 10 race for a wallet of 1000: exactly 100 win the race, the balance ends
// at 0, and the ledger and the recorded lines agree with it.
TEST_F(AppTest, ConcurrentBetsNeverOverdraw) {
  constexpr int kRequests = 200;
  std::atomic<int> accepted{0};
  std::atomic<int> refused{0};
  std::atomic<int> failed{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kRequests; ++i) {
    clients.emplace_back([&] {
      testing::HttpReply reply = server_.Post("betplace.php", OneBet(10));
      if (reply.http_status != 200) {
        ++failed;
        return;
      }
      testing::ReplyProbe probe(reply.body);
      (probe.Int("status") == 1 ? accepted : refused)++;
    });
  }
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(accepted.load(), 100);
  EXPECT_EQ(refused.load(), 100);
  Balances wallet = Wallet();
  EXPECT_EQ(wallet.deposit, 0);
  EXPECT_EQ(wallet.at_stake, Rupees(1000));
  EXPECT_EQ(server_.db().QueryInt("SELECT COUNT(*) FROM bet_requests")->value_or(0), 100);
  ExpectLedgerAddsUp();
}

}  // namespace
}  // namespace server
