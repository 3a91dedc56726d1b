#include "client/foundation/exchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "client/foundation/store_keys.h"
#include "platform/log/log.h"
#include "platform/log/memory_sink.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "tests/support/scripted_http_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

using platform::FormField;
using platform::HttpMethod;

class ExchangeTest : public ::testing::Test {
 protected:
  platform::TempDir dir_;
  platform::Prefs prefs_{dir_.FilePath("prefs.json")};
  ServerApi api_{"https://operator.example/api/", prefs_};
};

// The form holds the table's fields in order, the token read from the store when built.
TEST_F(ExchangeTest, BuildsFieldsInTableOrderWithTheStoredToken) {
  prefs_.SetString(keys::kToken, "tok-1");
  const platform::HttpRequest bet =
      api_.Build(endpoint::kBetPlace, {"0", "[]", "31", "3", "30", "3", "1"});
  EXPECT_EQ(bet.url, "https://operator.example/api/betplace.php");
  EXPECT_EQ(bet.method, HttpMethod::kPost);
  const std::vector<FormField> expected = {
      {"verToken", "tok-1"}, {"second", "0"}, {"SelectBtn", "[]"}, {"MarketCount", "31"},
      {"market", "3"},       {"amount", "30"}, {"panna", "3"},     {"opneclose", "1"}};
  EXPECT_EQ(bet.fields, expected);

  prefs_.SetString(keys::kToken, "tok-2");
  EXPECT_EQ(api_.Build(endpoint::kGetPanna, {}).fields,
            (std::vector<FormField>{{"Token", "tok-2"}}));
  EXPECT_EQ(api_.Build(endpoint::kGetMail, {}, "read-at-start").fields,
            (std::vector<FormField>{{"token", "read-at-start"}}));
}

// Endpoints without a token field send exactly what the caller gives; the guest call is a GET.
TEST_F(ExchangeTest, SignInRequestsCarryNoStoredToken) {
  prefs_.SetString(keys::kToken, "tok-1");
  EXPECT_EQ(api_.Build(endpoint::kLoginPass, {"9876543210", "secret"}).fields,
            (std::vector<FormField>{{"tokenver", "9876543210"}, {"password", "secret"}}));
  const platform::HttpRequest guest = api_.Build(endpoint::kPlayAsGuestLogin, {});
  EXPECT_EQ(guest.method, HttpMethod::kGet);
  EXPECT_TRUE(guest.fields.empty());
  EXPECT_TRUE(api_.Build(endpoint::kMarket, {}).fields.empty());
}

// A reply body that carries a new sign-in token is logged without it, and so is every later
// line that mentions it.
TEST_F(ExchangeTest, LoggedReplyLeavesTheTokenOut) {
  auto memory = std::make_shared<platform::MemorySink>();
  platform::Log::Instance().AddSink(memory);
  LogReply("Response: ", R"([{"vertoken":"a1b2c3d4e5f6","status":1,"name":"Asha"}])");
  platform::LogInfo("later a1b2c3d4e5f6");
  platform::Log::Instance().RemoveSink(memory);

  const auto lines = memory->LinesSince(0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, R"(Response: [{"vertoken":"***","status":1,"name":"Asha"}])");
  EXPECT_EQ(lines[1].text, "later ***");
}

struct VerdictCase {
  const char* name;
  platform::ScriptedReply reply;
  Verdict a;
  Verdict b;
  Verdict c;
};

// Real transfers over loopback land in the right branch of each success test.
TEST(ExchangeVerdictTest, LoopbackRepliesLandInTheRightBranch) {
  using platform::ScriptedReply;
  using Shape = ScriptedReply::Shape;
  constexpr Verdict kHandle = Verdict::kHandle;
  constexpr Verdict kFailed = Verdict::kTransferFailed;
  constexpr Verdict kOther = Verdict::kOtherStatus;
  const VerdictCase cases[] = {
      {"200", ScriptedReply::Of(200, "[]"), kHandle, kHandle, kHandle},
      {"204", ScriptedReply::Of(204), kOther, kOther, kHandle},
      {"500", ScriptedReply::Of(500, "oops"), kFailed, kFailed, kFailed},
      {"dropped mid-body", ScriptedReply::Of(200, std::string(4000, 'x'), Shape::kDropMidBody),
       kFailed, kFailed, kFailed},
      {"closed without reply", ScriptedReply::Of(200, "", Shape::kCloseWithoutReply), kFailed,
       kFailed, kFailed},
      {"over the size cap", ScriptedReply::OfSize(64 * 1024), kFailed, kFailed, kFailed},
      {"slower than the limit", ScriptedReply::Of(200, "[]").Hold(), kFailed, kFailed, kFailed},
  };
  platform::HttpClientSettings settings;
  settings.max_reply_bytes = 16 * 1024;
  settings.total_timeout = std::chrono::milliseconds(300);
  for (const VerdictCase& c : cases) {
    platform::ScriptedHttpServer server;
    server.AddReply(c.reply);
    platform::CurlHttpClient http(settings);
    std::optional<platform::HttpResult> result;
    http.Start({HttpMethod::kPost, server.Url("/api/market.php"), {}},
               [&](platform::HttpResult r) { result = std::move(r); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      http.WaitForCompletion(std::chrono::milliseconds(100));
      http.DeliverCompletions();
    }
    server.Release();
    ASSERT_TRUE(result.has_value()) << c.name;
    EXPECT_EQ(Judge(SuccessTest::kA, *result), c.a) << c.name;
    EXPECT_EQ(Judge(SuccessTest::kB, *result), c.b) << c.name;
    EXPECT_EQ(Judge(SuccessTest::kC, *result), c.c) << c.name;
  }

  // A refused connection: nobody listens on the port of a server that has stopped.
  int port = 0;
  {
    platform::ScriptedHttpServer gone;
    port = gone.port();
  }
  platform::CurlHttpClient http(settings);
  std::optional<platform::HttpResult> refused;
  http.Start({HttpMethod::kGet, "http://127.0.0.1:" + std::to_string(port) + "/api/x.php", {}},
             [&](platform::HttpResult r) { refused = std::move(r); });
  while (!refused) {
    http.WaitForCompletion(std::chrono::milliseconds(100));
    http.DeliverCompletions();
  }
  EXPECT_EQ(Judge(SuccessTest::kB, *refused), Verdict::kTransferFailed);
}

}  // namespace
}  // namespace client
