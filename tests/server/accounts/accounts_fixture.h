// A loopback server with the account endpoints and helpers that walk the sign-in flows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/accounts/accounts_endpoints.h"
#include "server/accounts/schema.h"
#include "server/core/schema.h"
#include "tests/server/testing/core_migrations.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"

namespace server {

class AccountsTest : public ::testing::Test {
 protected:
  // The code the console sender printed for `mobile`, as `admin otps` lists it.
  std::string PendingCode(const std::string& mobile);
  // Registers `mobile` through both registration endpoints; returns the sign-in token.
  std::string Register(const std::string& mobile, const std::string& password);
  testing::ReplyProbe Post(const std::string& endpoint, const testing::Fields& fields) {
    return testing::ReplyProbe(server_.Post(endpoint, fields).body);
  }

  testing::TestServer server_{CoreAndAccountsMigrations(), RegisterAccountsEndpoints};
};

}  // namespace server
