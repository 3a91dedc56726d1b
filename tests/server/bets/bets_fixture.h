// A loopback server with the bet endpoints, one funded user with a token and a day of
// markets around the test clock (10:00 local): market 1 closed, market 2 half open,
// markets 3 to 6 open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/accounts/wallet_ledger.h"
#include "server/core/migrations.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"

namespace server::bets {

std::vector<Migration> MigrationsForBetsTest();

class BetsTest : public ::testing::Test {
 protected:
  BetsTest();

  testing::ReplyProbe Post(const std::string& endpoint, const testing::Fields& fields) {
    return testing::ReplyProbe(server_.Post(endpoint, fields).body);
  }
  // "betplace.php" with its fields in the client's order.
  testing::Fields MainSlip(const std::string& select_btn,
                           const std::string& market_count,
                           const std::string& amount,
                           const std::string& panna = "3",
                           const std::string& market = "3") const;

  Balances BalancesOf(UserId user);
  int64_t CountLines();
  // Each balance against the sum of its ledger deltas.
  void ExpectLedgerAddsUp(UserId user);

  testing::TestServer server_;
  UserId user_ = 0;
  std::string token_;
};

}  // namespace server::bets
