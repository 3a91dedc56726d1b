// The client's endpoint table against the reference server: the same endpoint names as
// its router registers, for each endpoint exactly the form fields its handler reads (the
// router makes a handler's reads keep to its declared fields), and every row served by
// the server under the row's method.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
#include "server/app/all_areas.h"
#include "server/core/database_pool.h"
#include "server/core/router.h"
#include "server/core/server_clock.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

constexpr char kDemoMobile[] = "9876543210";
constexpr char kDemoPassword[] = "demo-pass-1";

template <typename Names>
std::vector<std::string> Sorted(const Names& names) {
  std::vector<std::string> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

// The reference server's router with every endpoint registered, as `serve` builds it.
class EndpointsRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pool = server::DatabasePool::Open(dir_.FilePath("router.db").string(), 1);
    ASSERT_TRUE(pool.ok()) << pool.error().message;
    pool_ = std::move(*pool);
    router_ = std::make_unique<server::Router>(*pool_, clock_);
    server::RegisterAllEndpoints(*router_,
                                 server::ServerEnvironment{.mode = server::RunMode::kTest,
                                                           .images_dir = dir_.FilePath("images")});
  }

  platform::TempDir dir_;
  server::ServerClock clock_;
  std::unique_ptr<server::DatabasePool> pool_;
  std::unique_ptr<server::Router> router_;
};

// Every endpoint of the table is on the router and every route is in the table.
TEST_F(EndpointsRouterTest, TableAndRouterNameTheSameEndpoints) {
  std::vector<std::string_view> table;
  for (const Endpoint& row : AllEndpoints())
    table.push_back(row.name);
  EXPECT_EQ(Sorted(table), Sorted(router_->EndpointNames()));
}

// For each endpoint, the fields the row sends are the fields its handler reads, each
// once: a field misspelt on either side, left out or sent to another endpoint shows.
TEST_F(EndpointsRouterTest, EachRowSendsTheFieldsItsHandlerReads) {
  for (const Endpoint& row : AllEndpoints()) {
    SCOPED_TRACE(std::string(row.name));
    const server::FormFields* read = router_->FieldsOf(row.name);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Sorted(row.fields), Sorted(*read));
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
