// What the catalog's tests share: the schema in the app's order, every catalog endpoint
// on one test server, signed-in users, and reply parsing.
//
//   CatalogServer server;
//   TestUser user = server.AddUser("9876543210");
//   Json reply = Json::Parse(server.Post("market.php", {}).body);
//
// Threads: the test's thread.
#pragma once

#include <simdjson.h>

#include <memory>
#include <sstream>
#include <string>

#include "server/admin/admin_commands.h"
#include "server/core/money.h"
#include "server/core/sessions.h"
#include "tests/server/testing/test_server.h"

namespace server::catalog_testing {

std::vector<Migration> CatalogMigrations();

struct TestUser {
  UserId id = 0;
  std::string token;
};

class CatalogServer : public testing::TestServer {
 public:
  explicit CatalogServer(const std::string& now = "2026-12-22T10:00:00+05:30");

  // A user with a live session and the given deposit balance.
  TestUser AddUser(const std::string& mobile, Paise deposit = 0);
  // A market via the store; returns its id.
  int AddMarket(const std::string& name, const std::string& open, const std::string& close);

  struct BetLine {
    int market_id = 1;
    int half = 1;
    int game_type = 3;
    std::string number = "127";
    Paise amount = Rupees(10);
    int status = 0;  // 0 pending, 1 won, 2 lost
    Paise winning = 0;
    std::string day = "2026-12-22";
  };
  // One accepted bet request holding one line; returns the line's id.
  int64_t AddBetLine(const TestUser& user, const BetLine& line);

  // Runs one admin command of the given area against this server's database; returns
  // the exit code and keeps what it printed in admin_out() and admin_err().
  int Admin(void (*register_commands)(AdminCommands&), const std::vector<std::string>& words);
  std::string admin_out() const { return admin_out_.str(); }
  std::string admin_err() const { return admin_err_.str(); }

 private:
  std::ostringstream admin_out_, admin_err_;
};

// A parsed reply body; keeps the parser alive for the elements it hands out.
class Json {
 public:
  static Json Parse(const std::string& text);

  bool ok() const { return ok_; }
  simdjson::dom::element root() const { return root_; }
  // The one element of an array reply (fails the test when there is not exactly one).
  simdjson::dom::element Only() const;

 private:
  std::shared_ptr<simdjson::dom::parser> parser_;
  simdjson::dom::element root_;
  bool ok_ = false;
};

// A text member, or "<missing>" / "<not text>".
std::string TextOf(simdjson::dom::element object, const char* key);
// An integer or number member; fails the test (and gives -1) when it has another type.
int64_t IntOf(simdjson::dom::element object, const char* key);
double NumberOf(simdjson::dom::element object, const char* key);

}  // namespace server::catalog_testing
