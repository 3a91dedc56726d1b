#include "platform/net/curl_http_client.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scripted_http_server.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Shape = ScriptedReply::Shape;

constexpr auto kBound = 10s;

// Runs DeliverCompletions until `done` holds or the real-time bound passes.
template <typename Done>
bool DeliverUntil(CurlHttpClient& http, Done done, std::chrono::milliseconds bound = kBound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    http.WaitForCompletion(50ms);
    http.DeliverCompletions();
  }
  return true;
}

// Starts one request and returns its result once delivered (nullopt past the bound).
std::optional<HttpResult> Fetch(CurlHttpClient& http, HttpRequest request) {
  std::optional<HttpResult> result;
  http.Start(std::move(request), [&](HttpResult r) { result = std::move(r); });
  if (!DeliverUntil(http, [&] { return result.has_value(); }))
    return std::nullopt;
  return result;
}

HttpRequest Get(const ScriptedHttpServer& server, const std::string& target = "/") {
  return {HttpMethod::kGet, server.Url(target), {}};
}

struct OutcomeCase {
  const char* name;
  ScriptedReply reply;
  bool transfer_ok;
  long status;
  std::string error_part;  // expected inside `error`; empty means `error` is empty
  std::string body;
};

// Each case scripts one reply and checks how the transfer is judged.
TEST(CurlHttpClientTest, JudgesEachKindOfReply) {
  constexpr std::size_t kCap = 1024;
  const std::string at_cap(kCap, 'x');
  const OutcomeCase cases[] = {
      {"200 with a body", ScriptedReply::Of(200, "[{\"status\":1}]"), true, 200, "",
       "[{\"status\":1}]"},
      {"204 without a body", ScriptedReply::Of(204), true, 204, "", ""},
      {"302 is not followed", ScriptedReply::Of(302, "moved"), true, 302, "", "moved"},
      {"500 keeps status and body", ScriptedReply::Of(500, "oops"), false, 500, "HTTP status 500",
       "oops"},
      {"404 keeps status and body", ScriptedReply::Of(404, "none"), false, 404, "HTTP status 404",
       "none"},
      {"body exactly at the cap", ScriptedReply::Of(200, at_cap), true, 200, "", at_cap},
      {"announced body over the cap", ScriptedReply::OfSize(kCap + 1), false, 200,
       "reply larger than 1024 bytes", ""},
      {"unannounced body over the cap", ScriptedReply::Of(200, at_cap + "y", Shape::kUntilClose),
       false, 200, "reply larger than 1024 bytes", ""},
      {"unannounced body within the cap", ScriptedReply::Of(200, "[]", Shape::kUntilClose), true,
       200, "", "[]"},
      {"connection dropped mid-body", ScriptedReply::Of(200, "[1,2,3,4]", Shape::kDropMidBody),
       false, 200, "transfer closed", ""},
      {"closed without a reply", ScriptedReply::Of(200, "", Shape::kCloseWithoutReply), false, 0,
       "Empty reply", ""},
      {"not HTTP at all", ScriptedReply::Of(200, "", Shape::kMalformed), false, 0, "HTTP", ""},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHttpServer server;
    server.AddReply(c.reply);
    HttpClientSettings settings;
    settings.max_reply_bytes = kCap;
    CurlHttpClient http(settings);

    const std::optional<HttpResult> result = Fetch(http, Get(server));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->transfer_ok, c.transfer_ok);
    EXPECT_EQ(result->status, c.status);
    if (c.error_part.empty()) {
      EXPECT_EQ(result->error, "");
    } else {
      EXPECT_THAT(result->error, HasSubstr(c.error_part));
    }
    EXPECT_EQ(result->body, c.body);
  }
}

// A libcurl that cannot be loaded fails each request, queued before the load failed or
// started after it, with the reason; nothing crashes and every callback still runs.
TEST(CurlHttpClientTest, UnloadableLibraryFailsEveryRequest) {
  struct Case {
    const char* name;
    const char* library;
    std::string error_part;
  } cases[] = {
      {"no such file", "libmatka-absent.so.4", "libmatka-absent.so.4"},
      {"a library that is not libcurl", "libc.so.6", "libc.so.6 has no curl_global_init"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpClientSettings settings;
    settings.curl_library = c.library;
    CurlHttpClient http(settings);
    std::vector<HttpResult> results;
    http.Start({HttpMethod::kGet, "http://127.0.0.1:9/", {}},
               [&](HttpResult r) { results.push_back(std::move(r)); });
    ASSERT_TRUE(DeliverUntil(http, [&] { return results.size() == 1; }));
    http.Start({HttpMethod::kPost, "http://127.0.0.1:9/api/market.php", {}},
               [&](HttpResult r) { results.push_back(std::move(r)); });
    ASSERT_TRUE(DeliverUntil(http, [&] { return results.size() == 2; }));
    for (const HttpResult& result : results) {
      EXPECT_FALSE(result.transfer_ok);
      EXPECT_EQ(result.status, 0);
      EXPECT_THAT(result.error, HasSubstr("the HTTP library could not be loaded: "));
      EXPECT_THAT(result.error, HasSubstr(c.error_part));
    }
    EXPECT_FALSE(http.HasPending());
  }
}

// A port that nobody listens on fails the transfer with curl's reason and no status.
TEST(CurlHttpClientTest, RefusedConnectionFailsTheTransfer) {
  std::string url;
  {
    ScriptedHttpServer closed;
    url = closed.Url("/api/market.php");
  }
  CurlHttpClient http;
  const auto result = Fetch(http, {HttpMethod::kPost, url, {}});
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->transfer_ok);
  EXPECT_EQ(result->status, 0);
  EXPECT_THAT(result->error, HasSubstr("onnect"));
}

// Only http and https are fetched: an address built from outside text cannot read local files.
TEST(CurlHttpClientTest, RefusesSchemesOtherThanHttp) {
  TempDir dir;
  const auto file = dir.FilePath("private.txt");
  std::ofstream(file) << "private";
  CurlHttpClient http;
  const auto result = Fetch(http, {HttpMethod::kGet, "file://" + file.string(), {}});
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->transfer_ok);
  EXPECT_EQ(result->body, "");
  EXPECT_THAT(result->error, HasSubstr("file"));
}

// A server slower than the total limit fails the transfer when the limit fires.
TEST(CurlHttpClientTest, SlowReplyFailsAtTheTotalLimit) {
  ScriptedHttpServer server;
  server.AddReply(ScriptedReply::Of(200, "late").Hold());
  HttpClientSettings settings;
  settings.total_timeout = 300ms;
  CurlHttpClient http(settings);

  const auto result = Fetch(http, Get(server));
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->transfer_ok);
  EXPECT_THAT(result->error, HasSubstr("timed out"));
}

// A POST carries exactly the encoded fields in order, with no header of the client's own.
TEST(CurlHttpClientTest, PostSendsTheFormByteForByte) {
  ScriptedHttpServer server;
  CurlHttpClient http;
  const auto result = Fetch(
      http,
      {HttpMethod::kPost,
       server.Url("/api/betplace.php"),
       {{"verToken", "ab c"}, {"SelectBtn", "[{\"a\":1}]&x=y+z"}, {"नाम", "राम"}, {"empty", ""}}});
  ASSERT_TRUE(result.has_value());
  ASSERT_TRUE(result->transfer_ok) << result->error;

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const RecordedRequest& sent = requests[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/api/betplace.php");
  EXPECT_EQ(sent.body,
            "verToken=ab+c&SelectBtn=%5B%7B%22a%22%3A1%7D%5D%26x%3Dy%2Bz"
            "&%E0%A4%A8%E0%A4%BE%E0%A4%AE=%E0%A4%B0%E0%A4%BE%E0%A4%AE&empty=");
  EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
  std::set<std::string> names;
  for (const auto& [name, value] : sent.headers)
    names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"Host", "Accept", "Content-Length", "Content-Type"}));
}

// A body over 1 MiB goes out at once, without curl's "Expect: 100-continue" round trip.
TEST(CurlHttpClientTest, LargeFormCarriesNoExpectHeader) {
  ScriptedHttpServer server;
  CurlHttpClient http;
  const std::string value(1100000, 'j');
  const auto result =
      Fetch(http, {HttpMethod::kPost, server.Url("/api/betplace.php"), {{"SelectBtn", value}}});
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->transfer_ok) << result->error;
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].Header("Expect").has_value());
  EXPECT_TRUE(requests[0].body == "SelectBtn=" + value);
}

// An empty form is still a POST, with an empty body.
TEST(CurlHttpClientTest, EmptyFormPostsAnEmptyBody) {
  ScriptedHttpServer server;
  CurlHttpClient http;
  ASSERT_TRUE(Fetch(http, {HttpMethod::kPost, server.Url("/api/market.php"), {}}).has_value());
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].Header("Content-Length"), "0");
  EXPECT_EQ(requests[0].body, "");
}

// A GET sends no body even when fields are given, and returns binary bytes untouched.
TEST(CurlHttpClientTest, GetSendsNoBodyAndReturnsBytes) {
  ScriptedHttpServer server;
  const std::string png("\x89PNG\r\n\x1a\n\0\0\xff", 11);
  server.AddReply(ScriptedReply::Of(200, png));
  CurlHttpClient http;
  const auto result =
      Fetch(http, {HttpMethod::kGet, server.Url("/images/slide.png"), {{"ignored", "1"}}});
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->transfer_ok);
  EXPECT_EQ(result->body, png);
  // Room for a parser that reads ahead, so a JSON reply needs no copy to be parsed.
  EXPECT_GE(result->body.capacity(), result->body.size() + kReplyPadding);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].body, "");
  EXPECT_FALSE(requests[0].Header("Content-Length").has_value());
  EXPECT_FALSE(requests[0].Header("Content-Type").has_value());
}

// A finished transfer waits for DeliverCompletions, whose caller's thread runs the callback.
TEST(CurlHttpClientTest, CallbacksRunOnlyFromDeliverCompletions) {
  ScriptedHttpServer server;
  CurlHttpClient http;
  std::optional<std::thread::id> ran_on;
  http.Start(Get(server), [&](HttpResult) { ran_on = std::this_thread::get_id(); });

  ASSERT_TRUE(http.WaitForCompletion(kBound));
  EXPECT_FALSE(ran_on.has_value());
  EXPECT_TRUE(http.HasPending());
  http.DeliverCompletions();
  EXPECT_EQ(ran_on, std::this_thread::get_id());
  EXPECT_FALSE(http.HasPending());
}

// A transfer cancelled while running or just after Start never calls back.
TEST(CurlHttpClientTest, CancelledTransferNeverCallsBack) {
  ScriptedHttpServer server;
  server.AddReply(ScriptedReply::Of(200, "held").Hold());
  CurlHttpClient http;
  bool cancelled_ran = false;
  const RequestId running =
      http.Start(Get(server, "/a"), [&](HttpResult) { cancelled_ran = true; });
  ASSERT_TRUE(server.WaitForRequests(1, kBound));
  http.Cancel(running);
  const RequestId fresh = http.Start(Get(server, "/b"), [&](HttpResult) { cancelled_ran = true; });
  http.Cancel(fresh);
  http.Cancel(fresh + 100);  // unknown ids are ignored
  EXPECT_FALSE(http.HasPending());

  server.Release();
  const auto after = Fetch(http, Get(server, "/c"));
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(after->transfer_ok);
  EXPECT_FALSE(cancelled_ran);
}

// A cancel issued after the transfer finished but before delivery still drops the callback.
TEST(CurlHttpClientTest, CancelAfterFinishingDropsTheQueuedCompletion) {
  ScriptedHttpServer server;
  CurlHttpClient http;
  bool ran = false;
  const RequestId id = http.Start(Get(server), [&](HttpResult) { ran = true; });
  ASSERT_TRUE(http.WaitForCompletion(kBound));
  http.Cancel(id);
  EXPECT_FALSE(http.WaitForCompletion(0ms));
  http.DeliverCompletions();
  EXPECT_FALSE(ran);
}

// A quick reply started second is delivered before a slow one started first.
TEST(CurlHttpClientTest, DeliversInTheOrderTransfersFinish) {
  ScriptedHttpServer server;
  server.AddReply(ScriptedReply::Of(200, "slow").Hold());
  server.AddReply(ScriptedReply::Of(200, "quick"));
  CurlHttpClient http;
  std::vector<std::string> delivered;
  http.Start(Get(server, "/slow"), [&](HttpResult r) { delivered.push_back(r.body); });
  ASSERT_TRUE(server.WaitForRequests(1, kBound));
  http.Start(Get(server, "/quick"), [&](HttpResult r) { delivered.push_back(r.body); });

  ASSERT_TRUE(DeliverUntil(http, [&] { return delivered.size() == 1; }));
  server.Release();
  ASSERT_TRUE(DeliverUntil(http, [&] { return delivered.size() == 2; }));
  EXPECT_THAT(delivered, ElementsAre("quick", "slow"));
}

// A request started from a finished request's callback reuses its connection.
TEST(CurlHttpClientTest, SequentialRequestsReuseOneConnection) {
  ScriptedHttpServer server;
  CurlHttpClient http;
  std::vector<bool> ok;
  http.Start({HttpMethod::kPost, server.Url("/api/market.php"), {}}, [&](HttpResult first) {
    ok.push_back(first.transfer_ok);
    http.Start({HttpMethod::kPost, server.Url("/api/getpanna.php"), {{"Token", "t"}}},
               [&](HttpResult second) { ok.push_back(second.transfer_ok); });
  });
  ASSERT_TRUE(DeliverUntil(http, [&] { return ok.size() == 2; }));
  EXPECT_THAT(ok, ElementsAre(true, true));
  EXPECT_EQ(server.AcceptedConnections(), 1u);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].connection, requests[0].connection);
}

// Destroying the client while a transfer hangs on the server returns promptly, no callback.
TEST(CurlHttpClientTest, DestroyingTheClientStopsTransfersInFlight) {
  ScriptedHttpServer server;
  server.AddReply(ScriptedReply::Of(200, "never").Hold());
  bool ran = false;
  {
    CurlHttpClient http;
    http.Start(Get(server), [&](HttpResult) { ran = true; });
    http.Start(Get(server), [&](HttpResult) { ran = true; });
    ASSERT_TRUE(server.WaitForRequests(1, kBound));
  }
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform
