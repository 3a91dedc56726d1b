// The client's endpoint table against the reference server: the same endpoint names as
// its router registers, the same form field names as its handlers read, and every row
// served by the server under the row's method.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "client/foundation/endpoints.h"
#include "client/foundation/exchange.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/replies.h"
#include "client/foundation/store_keys.h"
#include "platform/json/decode.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/frame_loop.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

namespace fs = std::filesystem;

constexpr char kDemoMobile[] = "9876543210";
constexpr char kDemoPassword[] = "demo-pass-1";

// Every match of `pattern`'s first group in the server's sources.
std::set<std::string> ServerSourceMatches(const std::regex& pattern) {
  std::set<std::string> found;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(MATKA_SOURCE_DIR) / "server")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
      continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
      found.insert((*it)[1]);
    }
  }
  return found;
}

// Every endpoint of the table is on the router and every route is in the table.
TEST(EndpointsRouterTest, TableAndRouterNameTheSameEndpoints) {
  std::set<std::string> table;
  for (const Endpoint& row : AllEndpoints())
    table.insert(std::string(row.name));
  std::set<std::string> router =
      ServerSourceMatches(std::regex(R"re(\.Handle\(\s*"([^"]+)")re"));
  // Endpoints registered from a table of name and handler pairs (the bet endpoints).
  const std::set<std::string> paired =
      ServerSourceMatches(std::regex(R"re(std::pair\{\s*"([^"]+\.php)")re"));
  router.insert(paired.begin(), paired.end());
  ASSERT_FALSE(router.empty());
  EXPECT_EQ(table, router);
}

// The form fields the table sends are the ones the server's handlers read (by a form
// getter, or by name through a check that takes the request: the token check, the slip
// readers), so a name misspelt on either side shows.
TEST(EndpointsRouterTest, TableSendsTheFieldsTheServerReads) {
  std::set<std::string> table;
  for (const Endpoint& row : AllEndpoints()) {
    for (std::string_view field : row.fields)
      table.insert(std::string(field));
  }
  std::set<std::string> server = ServerSourceMatches(std::regex(R"re(\bform\.\w+\(\s*"(\w+)")re"));
  for (const std::regex& pattern :
       {std::regex(R"re(\bform,\s*"(\w+)")re"), std::regex(R"re(\(\s*ctx,\s*"(\w+)")re"),
        std::regex(R"re(\(\s*ctx,\s*commits,\s*"(\w+)")re")}) {
    const std::set<std::string> more = ServerSourceMatches(pattern);
    server.insert(more.begin(), more.end());
  }
  for (const std::string& field : table) {
    EXPECT_TRUE(server.contains(field)) << "the server reads no field \"" << field << "\"";
  }
  for (const std::string& field : server) {
    EXPECT_TRUE(table.contains(field)) << "no endpoint sends the field \"" << field << "\"";
  }
}

// The status and message of a reply.
struct Answer {
  int status = 0;
  std::string message;
};
MATKA_JSON_FIELDS(Answer, status, message)

bool DecodesAsReply(const std::string& body) {
  return !JsonHelper::FromJson<Answer>(body).empty() || platform::json::Decode<Answer>(body);
}

class EndpointsRouterServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    server_ = test_support::ReferenceServer::Start({.demo = true, .demo_password = kDemoPassword},
                                                   &error);
    ASSERT_NE(server_, nullptr) << error;
    api_ = std::make_unique<ServerApi>(server_->ApiUrl(), prefs_);
  }

  platform::HttpResult Send(std::string_view name, std::vector<std::string> values) {
    return ExchangeOnce(loop_, http_, *api_, name, std::move(values));
  }

  std::unique_ptr<test_support::ReferenceServer> server_;
  platform::TempDir dir_;
  platform::Prefs prefs_{dir_.FilePath("prefs.json")};
  platform::CurlHttpClient http_;
  platform::FrameLoop loop_{http_};
  std::unique_ptr<ServerApi> api_;
};

// Each row's request, sent by the row's method with the demo user's token and plain
// values, is answered with HTTP 200 and a body that decodes as a reply.
TEST_F(EndpointsRouterServerTest, EveryRowIsServedUnderItsMethod) {
  const platform::HttpResult login = Send(endpoint::kLoginPass, {kDemoMobile, kDemoPassword});
  const std::vector<AllResonseData> signed_in = JsonHelper::FromJson<AllResonseData>(login.body);
  ASSERT_EQ(signed_in.size(), 1u) << login.body;
  prefs_.SetString(keys::kToken, signed_in[0].vertoken);

  for (const Endpoint& row : AllEndpoints()) {
    SCOPED_TRACE(std::string(row.name));
    const std::size_t values = row.fields.size() - (row.token_field.empty() ? 0 : 1);
    const platform::HttpResult reply = Send(row.name, std::vector<std::string>(values, "1"));
    ASSERT_TRUE(reply.transfer_ok) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(DecodesAsReply(reply.body)) << reply.body;
  }
}

}  // namespace
}  // namespace client
