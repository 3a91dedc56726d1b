/*
 * Runs requests through a test server whose router holds a few small probe endpoints, and compares
 * the HTTP status and exact body that come back. Each probe brings out one behaviour: echoing a
 * field, replying with a bare object, throwing, or reading an undeclared field. RegisterProbes
 * installs them while the fixture builds its server, on a schema that WithUsers puts together.
 */
#include "server/core/router.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "server/core/schema.h"
#include "server/core/sessions.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

using testing::TestServer;

void RegisterProbes(Router& router, const ServerEnvironment&) {
  router.Handle("echo.php", {"name"}, [](RequestContext& ctx) {
    Result<std::string> name = ctx.form.Text("name");
    if (!name.ok())
      return ctx.Refuse(name.error().message);
    return ArrayReply(JsonObject().Int("status", 1).Text("message", *name).Text(
        "method", ctx.method == HttpMethod::kGet ? "GET" : "POST"));
  });
  // Declared with the object shape, so refusals made outside the handler must also come back as a
  // bare object and not wrapped in an array.
  router.Handle(
      "object.php", {}, [](RequestContext&) { return ObjectReply(JsonObject().Int("status", 1)); },
      ReplyShape::kObject);
  router.Handle("throws.php", {},
                [](RequestContext&) -> Reply { throw std::runtime_error("boom"); });
  // Reads a field its registration leaves out.
  router.Handle("undeclared.php", {"name"}, [](RequestContext& ctx) {
    // The misspelt name is deliberate and must differ from the declared one. The test body sends
    // nmae=b, so if the read were allowed the reply would be status 1 with message b.
    Result<std::string> name = ctx.form.Text("nmae");
    return ArrayReply(JsonObject().Int("status", 1).Text("message", name.ok() ? *name : ""));
  });
}

// The core's sessions refer to users, which the accounts area owns.
std::vector<Migration> WithUsers() {
  // The users table has to come first in the list, ahead of the core tables that refer to it.
  std::vector<Migration> all{{"test-users", "CREATE TABLE users (id INTEGER PRIMARY KEY);"}};
  for (Migration& m : CoreMigrations()) all.push_back(std::move(m));
  return all;
}

class RouterTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees another's server or database.
  TestServer server_{WithUsers(), RegisterProbes};
};

// A handled request answers 200 with the handler's JSON, by POST or GET.
TEST_F(RouterTest, AnswersHandledRequestsWith200) {
  // An ampersand separates fields in a form body, so getting the name back whole shows that it was
  // escaped and decoded correctly.
  testing::HttpReply reply = server_.Post("echo.php", {{"name", "Asha & Co"}});
  EXPECT_EQ(reply.http_status, 200);
  EXPECT_EQ(reply.body, R"([{"status":1,"message":"Asha & Co","method":"POST"}])");
  reply = server_.Get("/api/echo.php?name=x");
  EXPECT_EQ(reply.body, R"([{"status":1,"message":"x","method":"GET"}])");
  // An unregistered path is the one case here that leaves status 200.
  EXPECT_EQ(server_.Get("/api/nothing.php").http_status, 404);
}

// Undecodable, oversized or crashing requests, and a handler reading a field it did not
// declare, become refusals in the endpoint's shape.
TEST_F(RouterTest, TurnsBadRequestsIntoRefusalsNever500) {
  struct Case {
    const char* name;
    std::string endpoint;
    // Sent as raw bytes, so a case can hold broken escapes such as %FF. The last case is 5 +
    // kMaxBodyBytes + 10 bytes long, 15 over the cap.
    std::string body;
    std::string expected;
  } cases[] = {
      {"missing field", "echo.php", "", R"([{"status":0,"message":"name is missing"}])"},
      {"not utf8", "echo.php", "name=%FF", R"([{"status":0,"message":"Invalid request"}])"},
      {"object shape", "object.php", "a=%FF", R"({"status":0,"message":"Invalid request"})"},
      {"handler throws", "throws.php", "",
       R"([{"status":0,"message":"Something went wrong, please try again"}])"},
      {"undeclared field", "undeclared.php", "name=a&nmae=b",
       R"([{"status":0,"message":"Something went wrong, please try again"}])"},
      {"over the cap", "echo.php", "name=" + std::string(kMaxBodyBytes + 10, 'x'),
       R"([{"status":0,"message":"Request too large"}])"},
  };
  for (const Case& c : cases) {
    testing::HttpReply reply = server_.PostRaw(c.endpoint, c.body);
    EXPECT_EQ(reply.http_status, 200) << c.name;
    EXPECT_EQ(reply.body, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace server
