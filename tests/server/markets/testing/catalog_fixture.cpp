/*
 * Builds a test server with the markets, wallet, history and inbox endpoints and the tables behind
 * them, then helps tests fill its database and read its replies. AddMarket goes through the market
 * store, while AddUser and AddBetLine insert rows directly, so a test can start from a settled bet
 * without playing one through. The checks in these helpers are non-fatal: after a failure they
 * still return a value and the test runs on.
 */
#include "tests/server/markets/testing/catalog_fixture.h"

#include <gtest/gtest.h>

#include "server/accounts/schema.h"
#include "server/bets/schema.h"
#include "server/core/schema.h"
#include "server/history/history_endpoints.h"
#include "server/inbox/inbox_endpoints.h"
#include "server/inbox/schema.h"
#include "server/markets/market_store.h"
#include "server/markets/markets_endpoints.h"
#include "server/markets/schema.h"
#include "server/wallet/wallet_endpoints.h"

namespace server::catalog_testing {
namespace {

void RegisterCatalog(Router& router, const ServerEnvironment& env) {
  RegisterMarketsEndpoints(router, env);
  RegisterWalletEndpoints(router, env);
  RegisterHistoryEndpoints(router, env);
  RegisterInboxEndpoints(router, env);
}

}  // namespace

std::vector<Migration> CatalogMigrations() {
  std::vector<Migration> all;
  // The list order is the order of the result: accounts lead because the core's sessions refer to
  // the users table.
  for (auto list :
       {AccountsMigrations, CoreMigrations, MarketsMigrations, BetsMigrations, InboxMigrations}) {
    std::vector<Migration> part = list();
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

CatalogServer::CatalogServer(const std::string& now)
    : TestServer(CatalogMigrations(), RegisterCatalog, now) {}

TestUser CatalogServer::AddUser(const std::string& mobile, Paise deposit) {
  Result<int> added = db().Run(
      "INSERT INTO users (mobile, name, deposit_paise, created_at) VALUES (?, 'Test', ?, ?)",
      mobile, deposit, clock().NowUnixSeconds());
  EXPECT_TRUE(added.ok()) << added.error().detail;
  // Read before IssueToken runs, because another insert would change what LastInsertId gives.
  const UserId id = db().LastInsertId();
  Result<std::string> token = IssueToken(db(), id, clock());
  EXPECT_TRUE(token.ok());
  return TestUser{id, token.ok() ? *token : ""};
}

int CatalogServer::AddMarket(const std::string& name,
                             const std::string& open,
                             const std::string& close) {
  Result<int> id = markets::AddMarket(db(), name, open, close);
  EXPECT_TRUE(id.ok()) << (id.ok() ? "" : id.error().message);
  return id.ok() ? *id : 0;
}

int64_t CatalogServer::AddBetLine(const TestUser& user, const BetLine& line) {
  const int64_t now = clock().NowUnixSeconds();
  // The halves text is the market id followed by the half: market 3 with half 2 gives "32".
  Result<int> request = db().Run(
      "INSERT INTO bet_requests (user_id, kind, game_type, market_id, opneclose, market_halves,"
      " amount, created_at) VALUES (?, 1, ?, ?, ?, ?, ?, ?)",
      user.id, line.game_type, line.market_id, line.half,
      std::to_string(line.market_id) + std::to_string(line.half), line.amount, now);
  EXPECT_TRUE(request.ok()) << request.error().detail;
  // LastInsertId is evaluated before this insert runs, so it still gives the request's id; no
  // other insert may come between the two. The number is bound twice, as text and as an integer:
  // "05" keeps its zero in one column and becomes 5 in the other.
  Result<int> added = db().Run(
      "INSERT INTO bet_lines (request_id, user_id, game_type, market_id, half, day, number,"
      " number_value, amount, status, winning, created_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, CAST(? AS INTEGER), ?, ?, ?, ?)",
      db().LastInsertId(), user.id, line.game_type, line.market_id, line.half, line.day,
      line.number, line.number, line.amount, line.status, line.winning, now);
  EXPECT_TRUE(added.ok()) << added.error().detail;
  return db().LastInsertId();
}

int CatalogServer::Admin(void (*register_commands)(AdminCommands&),
                         const std::vector<std::string>& words) {
  AdminCommands commands;
  register_commands(commands);
  AdminContext ctx{db(), clock(), env()};
  // Clearing both streams first leaves only the latest command's output for the getters.
  admin_out_.str("");
  admin_err_.str("");
  return commands.Run(ctx, words, admin_out_, admin_err_);
}

Json Json::Parse(const std::string& text) {
  Json json;
  // Elements point into their parser's memory, so copies of a Json share one parser, and each
  // parse gets a new one because reuse would overwrite the earlier document.
  json.parser_ = std::make_shared<simdjson::dom::parser>();
  json.ok_ = json.parser_->parse(text).get(json.root_) == simdjson::SUCCESS;
  EXPECT_TRUE(json.ok_) << "not JSON: " << text;
  return json;
}

simdjson::dom::element Json::Only() const {
  simdjson::dom::array array;
  if (root_.get_array().get(array) != simdjson::SUCCESS || array.size() != 1) {
    ADD_FAILURE() << "expected a one-element array, got " << simdjson::to_string(root_);
    return root_;
  }
  // The size check above makes the unchecked access valid.
  return array.at(0).value_unsafe();
}

// Gives a marker instead of failing, so a caller's comparison shows what was wrong.
std::string TextOf(simdjson::dom::element object, const char* key) {
  simdjson::dom::element value;
  if (object[key].get(value) != simdjson::SUCCESS)
    return "<missing>";
  std::string_view text;
  if (value.get_string().get(text) != simdjson::SUCCESS)
    return "<not text>";
  return std::string(text);
}

int64_t IntOf(simdjson::dom::element object, const char* key) {
  int64_t value = -1;
  EXPECT_EQ(object[key].get_int64().get(value), simdjson::SUCCESS) << key << " is not an int";
  return value;
}

double NumberOf(simdjson::dom::element object, const char* key) {
  double value = -1;
  EXPECT_EQ(object[key].get_double().get(value), simdjson::SUCCESS) << key << " not a number";
  return value;
}

}  // namespace server::catalog_testing
