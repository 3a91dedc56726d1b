#include <gtest/gtest.h>

#include "server/core/form.h"
#include "server/inbox/inbox_store.h"
#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::catalog_testing {
namespace {

struct Endpoint {
  const char* name;
  const char* token_field;
  std::string rest;  // the endpoint's other fields, already encoded
};

// Every catalog endpoint with its token field and valid other fields.
const Endpoint kEndpoints[] = {
    {"calendar.php", "verToken", "&calendar=1"},
    {"getpanna.php", "Token", ""},
    {"getrules.php", "Token", ""},
    {"qrcode.php", "Token", ""},
    {"imageslider.php", "Token", ""},
    {"livewalletdata.php", "verToken", ""},
    {"livewallet.php", "verToken", ""},
    {"mybirds.php", "verToken", "&mysqlQuery=&page=1"},
    {"getmail.php", "token", ""},
    {"deletemail.php", "token", ""},
};

// The status of a reply in either shape: the object's, or the one element's.
int64_t StatusOf(const Json& json) {
  simdjson::dom::element reply = json.root();
  if (reply.is_array())
    reply = json.Only();
  int64_t status = -1;
  EXPECT_EQ(reply["status"].get_int64().get(status), simdjson::SUCCESS);
  std::string_view message;
  EXPECT_EQ(reply["message"].get_string().get(message), simdjson::SUCCESS);
  EXPECT_FALSE(message.empty());
  return status;
}

// Malformed tokens and bodies get an HTTP 200 refusal with a message on every endpoint,
// and nothing changes: the user's message is still in the inbox afterwards.
TEST(CatalogBadInputTest, EveryEndpointRefusesMalformedRequests) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  server.AddMarket("Kalyan", "11:00", "13:00");
  ASSERT_TRUE(inbox::AddMessage(server.db(), user.id, "Keep", "me", 0).ok());

  struct Case {
    const char* name;
    std::string token_part;  // "name=value" or raw bytes
  };
  for (const Endpoint& endpoint : kEndpoints) {
    const std::string field = endpoint.token_field;
    const Case cases[] = {
        {"missing", "x=1"},
        {"empty", field + "="},
        {"unknown", field + "=" + std::string(64, 'f')},
        {"too long", field + "=" + std::string(kDefaultFieldChars + 1, 'f')},
        {"not utf-8", field + "=%C3%28"},
        {"bad escape", field + "=%G1"},
        {"repeated", field + "=" + user.token + "&" + field + "=" + user.token},
        {"sql", field + "=%27+OR+%271%27%3D%271"},
        {"over the size cap", field + "=" + user.token + "&pad=" + std::string(kMaxBodyBytes, 'a')},
    };
    for (const Case& c : cases) {
      auto reply = server.PostRaw(endpoint.name, c.token_part + endpoint.rest);
      ASSERT_EQ(reply.http_status, 200) << endpoint.name << ": " << c.name;
      EXPECT_NE(StatusOf(Json::Parse(reply.body)), 1) << endpoint.name << ": " << c.name;
    }
  }
  EXPECT_EQ(inbox::ListMessages(server.db(), user.id)->size(), 1u);
}

}  // namespace
}  // namespace server::catalog_testing
