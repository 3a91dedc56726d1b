/*
 * Follows a server call from the building of its form, through the transfer and the judging of its
 * status, to a decoded reply and the lines it logs. The form tests need no network, the outcome
 * tests answer requests from a scripted client, and the last two run real transfers against a
 * local server. An exchange reports every outcome tested here as a value with an end code, so the
 * tests compare codes and bodies and expect no exceptions. Secrets are followed separately, since
 * they must be masked in the log yet stay intact in the body handed to the caller.
 */
#include "client/foundation/exchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/foundation/replies.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/user_data_manager.h"
#include "platform/log/file_sink.h"
#include "platform/log/log.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/task_scope.h"
#include "tests/client/support/client_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_http_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

using platform::FormField;
using platform::HttpMethod;

// The members depend on each other in the order declared: the store's file lies in the temporary
// folder, and the API reads its token from the store. Reordering them would use a member before it
// is constructed.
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

  // Changing the store between two builds shows that the API keeps no copy of the token. The
  // field's name also comes from the row: verToken above, Token here, token below.
  prefs_.SetString(keys::kToken, "tok-2");
  EXPECT_EQ(api_.Build(endpoint::kGetPanna, {}).fields,
            (std::vector<FormField>{{"Token", "tok-2"}}));
  // A token given as the third argument wins over the stored one, here tok-2, so a caller can go
  // on using the token it read earlier.
  EXPECT_EQ(api_.Build(endpoint::kGetMail, {}, "read-at-start").fields,
            (std::vector<FormField>{{"token", "read-at-start"}}));
}

// Endpoints without a token field send exactly what the caller gives; the guest call is a GET.
TEST_F(ExchangeTest, SignInRequestsCarryNoStoredToken) {
  prefs_.SetString(keys::kToken, "tok-1");
  // Here tokenver is an ordinary value in spite of its name, and tok-1 must not appear in it.
  EXPECT_EQ(api_.Build(endpoint::kLoginPass, {"9876543210", "secret"}).fields,
            (std::vector<FormField>{{"tokenver", "9876543210"}, {"password", "secret"}}));
  const platform::HttpRequest guest = api_.Build(endpoint::kPlayAsGuestLogin, {});
  EXPECT_EQ(guest.method, HttpMethod::kGet);
  EXPECT_TRUE(guest.fields.empty());
  EXPECT_TRUE(api_.Build(endpoint::kMarket, {}).fields.empty());
}

// Runs one exchange to its end in `scope`, leaving the outcome in `out`.
template <typename Reply>
platform::Task ExchangeInto(const ServerApi& api,
                            std::string_view name,
                            std::vector<std::string> values,
                            std::optional<Exchanged<Reply>>& out) {
  // The optional stays empty until the exchange has ended, so has_value() tells a finished
  // exchange from one still waiting. The values are owned by the coroutine, but api, name and out
  // are only referred to and must outlive it.
  out = co_await api.Exchange<Reply>(name, std::move(values));
}

// One exchange with its scripted reply, and the end and log lines it must produce; an empty list
// of lines demands silence.
struct EndCase {
  const char* name;
  std::string_view endpoint;
  std::vector<std::string> values;
  platform::HttpResult reply;
  ExchangeEnd end;
  // The log lines of the exchange, "level: text"; a line ending in "…" matches by prefix.
  std::vector<std::string> lines;
};

// Each outcome of the success tests and the decoding ends the exchange as a value, with
// the log lines the endpoint's row asks for and every secret of the reply or the request
// masked, short ones included, while other text that happens to match stays.
TEST(ServerApiExchangeTest, EndsAndLogLinesFollowTheEndpointRow) {
  using test_support::ScriptedHttpClient;
  // The masking cases come at it from different sides. A token is masked under a status that is
  // refused, in a reply of the wrong shape, and with a space before the colon. A short value is
  // masked by its field: TokenOpt "12" goes, but "12 sent" in the message stays. A password from
  // the request is masked where the server repeats it as a whole word, so "abc" goes and "abcd"
  // stays.
  const EndCase cases[] = {
      {"accepted", endpoint::kLiveWalletData, {},
       ScriptedHttpClient::Reply(200, R"([{"status":1,"wallet":5}])"), ExchangeEnd::kReply,
       {R"(info: Response: [{"status":1,"wallet":5}])"}},
      {"empty array from a wallet endpoint", endpoint::kLiveWallet, {},
       ScriptedHttpClient::Reply(200, "[]"), ExchangeEnd::kNoReply,
       {"info: Response: []", "error: Invalid response format or empty response"}},
      {"no content under test A is silent", endpoint::kLiveWallet, {},
       ScriptedHttpClient::Reply(204, ""), ExchangeEnd::kOtherStatus, {}},
      {"failed transfer under test A is silent", endpoint::kBetPlace,
       {"0", "[]", "31", "3", "30", "3", "1"}, ScriptedHttpClient::Failure("reset"),
       ExchangeEnd::kTransferFailed, {}},
      {"failed sign-in transfer", endpoint::kLoginPass, {"9876543210", "secret"},
       ScriptedHttpClient::Failure("reset by peer"), ExchangeEnd::kTransferFailed,
       {"error: Network error: reset by peer"}},
      {"sign-in token in a reply of status 201", endpoint::kLoginPass,
       {"9876543210", "secret"},
       ScriptedHttpClient::Reply(201, R"([{"vertoken":"tok-201-abcdef","status":1}])"),
       ExchangeEnd::kOtherStatus, {R"(error: Login failed: [{"vertoken":"***","status":1}])"}},
      {"sign-in token in a single object", endpoint::kValidateToken, {},
       ScriptedHttpClient::Reply(200, R"({"vertoken" : "tok-object-abcdef","status":1})"),
       ExchangeEnd::kNoReply,
       {R"(info: Token validation response: {"vertoken" : "***","status":1})",
        "error: Reply could not be decoded: expected an array…",
        "error: Invalid response format or empty response"}},
      {"short one-time reference", endpoint::kRegister, {"9876543210", "", "password1"},
       ScriptedHttpClient::Reply(200, R"([{"status":1,"TokenOpt":"12","message":"12 sent"}])"),
       ExchangeEnd::kReply,
       {R"(info: Response: [{"status":1,"TokenOpt":"***","message":"12 sent"}])"}},
      {"short recovery password repeated by the server", endpoint::kForgetOtp,
       {"9876543210", "4821", "abc"},
       ScriptedHttpClient::Reply(200, R"([{"status":1,"message":"Password changed abc, abcd"}])"),
       ExchangeEnd::kReply,
       {R"(info: Response: [{"status":1,"message":"Password changed ***, abcd"}])"}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClientFixture f;
    // The capture starts once the fixture exists, so lines logged while setting up do not count
    // towards the case.
    test_support::LogCapture log;
    std::optional<Exchanged<walletdataApi>> out;
    {
      // The outcome is declared outside this block because the task writes to it and it must
      // outlive the scope.
      platform::TaskScope scope(f.loop);
      scope.Start(ExchangeInto<walletdataApi>(f.context.api, c.endpoint, c.values, out));
      // The request has to be waiting before it can be answered, so the task starts first;
      // advancing the loop then lets it resume with the reply.
      f.http.AnswerOldest(c.reply);
      f.Advance(0.1);
    }
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->end, c.end);
    // The caller gets the body exactly as it came, secrets included; masking applies to the log
    // alone.
    EXPECT_EQ(out->body, c.reply.body);
    const std::vector<std::string> lines = log.Lines();
    // Stops the case on a wrong count, which also keeps the index into the expected lines within
    // range.
    ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& want = c.lines[i];
      if (want.ends_with("…")) {
        // The ellipsis takes several bytes in UTF-8, so its length is measured rather than taken
        // as one.
        EXPECT_TRUE(lines[i].starts_with(want.substr(0, want.size() - std::string("…").size())))
            << lines[i];
      } else {
        EXPECT_EQ(lines[i], want);
      }
    }
  }
}

// The answer is element 0 decoded by the record's keys, or for a list the whole array; a
// list reply that does not decode is no reply.
TEST(ServerApiExchangeTest, DecodesTheElementOrTheWholeList) {
  using test_support::ScriptedHttpClient;
  ClientFixture f;
  platform::TaskScope scope(f.loop);
  std::optional<Exchanged<walletdataApi>> wallet;
  scope.Start(ExchangeInto<walletdataApi>(f.context.api, endpoint::kLiveWalletData, {}, wallet));
  // The second element has status 0 and must be ignored when a single record is asked for. Each
  // request here is answered before the next one starts, so the oldest waiting request is the one
  // meant.
  f.http.AnswerOldest(ScriptedHttpClient::Reply(
      200, R"([{"status":1,"wallet":12.5,"message":"ok"},{"status":0}])"));
  std::optional<Exchanged<std::vector<walletdataApi>>> list;
  scope.Start(ExchangeInto<std::vector<walletdataApi>>(f.context.api, endpoint::kMarket, {}, list));
  f.http.AnswerOldest(ScriptedHttpClient::Reply(200, R"([{"status":1},{"status":0}])"));
  std::optional<Exchanged<std::vector<walletdataApi>>> broken;
  scope.Start(
      ExchangeInto<std::vector<walletdataApi>>(f.context.api, endpoint::kMarket, {}, broken));
  // A list needs an array, so this single object passes the status test but cannot be decoded.
  f.http.AnswerOldest(ScriptedHttpClient::Reply(200, R"({"status":1})"));
  f.Advance(0.1);

  ASSERT_TRUE(wallet && list && broken);
  ASSERT_TRUE(wallet->ok());
  EXPECT_EQ(wallet->reply.status, 1);
  EXPECT_FLOAT_EQ(wallet->reply.wallet, 12.5f);
  EXPECT_EQ(wallet->reply.message, "ok");
  ASSERT_TRUE(list->ok());
  ASSERT_EQ(list->reply.size(), 2u);
  EXPECT_EQ(list->reply[1].status, 0);
  EXPECT_EQ(broken->end, ExchangeEnd::kNoReply);
  // handled() is true even without a usable reply, as the transfer itself was accepted. Code that
  // reads the reply has to ask ok(), as the checks above do.
  EXPECT_TRUE(broken->handled());
}

// Over loopback, a sign-in token that comes back with status 201 or in a single object
// never reaches the log file in the data folder, nor does a later line that repeats it.
TEST(ServerApiExchangeTest, TokensStayOutOfTheLogFile) {
  // Declared first so that it is destroyed last, after the log file and the store that live in
  // this folder.
  platform::TempDir data;
  const std::filesystem::path log_path = data.FilePath("matka.log");
  auto opened = platform::FileSink::Open(log_path);
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<platform::FileSink>>(opened));
  const auto file = std::get<std::shared_ptr<platform::FileSink>>(opened);
  // The log is shared by the whole process, so the sink has to be taken out again before the test
  // ends.
  platform::Log::Instance().AddSink(file);

  platform::ScriptedHttpServer server;
  // Replies are served in the order added: the first answers the sign-in, the second the token
  // check.
  server.AddReply(platform::ScriptedReply::Of(201, R"([{"vertoken":"tok-201-loopback"}])"));
  server.AddReply(
      platform::ScriptedReply::Of(200, R"({"vertoken":"tok-object-loopback","status":1})"));
  platform::CurlHttpClient http;
  platform::FrameLoop loop(http);
  platform::Prefs prefs(data.FilePath("prefs.json"));
  const ServerApi api(server.Url("/api/"), prefs);
  std::optional<Exchanged<AllResonseData>> refused;
  std::optional<Exchanged<AllResonseData>> single;
  {
    platform::TaskScope scope(loop);
    // Waits briefly for the network, then ticks the loop so that the task can resume. The
    // ten-second deadline turns a stuck transfer into a failed check below instead of a hang.
    const auto run_until = [&](const auto& done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        http.WaitForCompletion(std::chrono::milliseconds(20));
        loop.Tick(0.016);
      }
    };
    scope.Start(ExchangeInto<AllResonseData>(api, endpoint::kLoginPass, {"9876543210", "pass5"},
                                             refused));
    // The first exchange must end before the second starts, or the two queued replies could go to
    // the wrong requests.
    run_until([&] { return refused.has_value(); });
    scope.Start(ExchangeInto<AllResonseData>(api, endpoint::kValidateToken, {}, single));
    run_until([&] { return single.has_value(); });
  }
  // This line has no field names to go by, so the tokens can be masked only if their values were
  // remembered from the replies.
  platform::LogInfo("later tok-201-loopback tok-object-loopback");
  // Removal comes before the first assertion that could leave the test, so a failure there does
  // not leave the sink behind for later tests.
  platform::Log::Instance().RemoveSink(file);

  ASSERT_TRUE(refused && single);
  EXPECT_EQ(refused->end, ExchangeEnd::kOtherStatus);
  EXPECT_EQ(single->end, ExchangeEnd::kNoReply);
  std::ifstream in(log_path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(R"(Login failed: [{"vertoken":"***"}])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"(Token validation response: {"vertoken":"***","status":1})"),
            std::string::npos)
      << text;
  // The masked lines must be present: an empty log would also pass the search below. Both tokens
  // end in "loopback", so that one search covers them both.
  EXPECT_NE(text.find("later *** ***"), std::string::npos) << text;
  EXPECT_EQ(text.find("loopback"), std::string::npos) << text;
}

// One server behaviour and the verdict expected of it under each of the three success tests.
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
  // Only 204 separates the tests: A and B count it as another status, while C handles it. A 500 is
  // judged a failed transfer, just like a broken connection.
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
  // The limits are set so that each case fails for its own reason. The 64 KiB reply exceeds the 16
  // KiB cap, while the 4000 bytes of the dropped reply stay under it, and the held reply outlasts
  // 300 ms.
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
      // No frame loop runs here, so the test has to wait for the transfer and deliver its
      // completion itself.
      http.WaitForCompletion(std::chrono::milliseconds(100));
      http.DeliverCompletions();
    }
    // Lets a held reply go before the assertion, which may leave the test early.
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
  // This loop has no deadline of its own and relies on the client to report a failure, at the
  // latest when its 300 ms limit runs out.
  while (!refused) {
    http.WaitForCompletion(std::chrono::milliseconds(100));
    http.DeliverCompletions();
  }
  EXPECT_EQ(Judge(SuccessTest::kB, *refused), Verdict::kTransferFailed);
}

}  // namespace
}  // namespace client
