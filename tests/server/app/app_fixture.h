// The whole server in-process on loopback (every area's endpoints over every area's
// schema), with a funded user, six markets around the test clock and the API table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/accounts/wallet_ledger.h"
#include "server/core/sessions.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"

namespace server {

struct EndpointSpec {
  const char* name;
  std::vector<const char*> fields;  // in the order the client sends them
  ReplyShape shape;
};

// The 30 endpoints of the API with their form fields.
const std::vector<EndpointSpec>& ApiEndpoints();

class AppTest : public ::testing::Test {
 protected:
  AppTest();

  // A single-panna bet of `rupees` on market 3's open half (open until 11:00; the
  // clock reads 10:00).
  testing::Fields OneBet(int rupees) const;
  Balances Wallet() const;
  // Every balance equals the sum of its ledger rows and every paisa at stake is a
  // pending line.
  void ExpectLedgerAddsUp() const;
  // A digest of every table that holds state, to show that a request changed nothing.
  std::string StateDigest() const;

  testing::TestServer server_;
  UserId user_ = 0;
  std::string token_;
};

}  // namespace server
