/*
 * Runs password sign-in and wallet requests against a reference server started in demo mode,
 * through the real HTTP client and a preferences file in a temporary folder. The set-up starts a
 * server for each test and builds ServerApi from its address and prefs_. A request goes out
 * through Exchange, and its result is judged before the body is parsed into records. Sign-in state
 * passes between requests through prefs_: the signed-in record is written there, and the wallet
 * request that follows takes no values of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/foundation/exchange.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/replies.h"
#include "client/foundation/signed_in_record.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/wallet.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/system_clock.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

constexpr char kDemoMobile[] = "9876543210";
constexpr char kDemoPassword[] = "demo-pass-1";

// Only the status of a reply, for endpoints whose records belong to other features.
struct StatusOnly {
  int status = 0;
};
MATKA_JSON_FIELDS(StatusOnly, status)

class ServerExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    server_ = test_support::ReferenceServer::Start({.demo = true, .demo_password = kDemoPassword},
                                                   &error);
    ASSERT_NE(server_, nullptr) << error;
    api_ = std::make_unique<ServerApi>(server_->ApiUrl(), prefs_);
  }

  platform::HttpResult Exchange(std::string_view name, std::vector<std::string> values) {
    return ExchangeOnce(loop_, http_, *api_, name, std::move(values));
  }

  // Members are built from top to bottom and destroyed in reverse, so the order matters: prefs_
  // needs the folder of dir_, loop_ needs http_, and api_, made from prefs_ in SetUp, goes before
  // it.
  std::unique_ptr<test_support::ReferenceServer> server_;
  platform::TempDir dir_;
  platform::Prefs prefs_{dir_.FilePath("prefs.json")};
  platform::CurlHttpClient http_;
  platform::FrameLoop loop_{http_};
  platform::SystemClock clock_;
  std::unique_ptr<ServerApi> api_;
};

// Password sign-in writes the signed-in record to disk; the stored token then opens the
// wallet endpoint, and a token the server never issued is refused.
TEST_F(ServerExchangeTest, SignInStoresARecordWhoseTokenTheServerAccepts) {
  const platform::HttpResult login = Exchange(endpoint::kLoginPass, {kDemoMobile, kDemoPassword});
  ASSERT_EQ(Judge(SuccessTest::kB, login), Verdict::kHandle) << login.error;
  const auto replies = JsonHelper::FromJson<AllResonseData>(login.body);
  ASSERT_EQ(replies.size(), 1u) << login.body;
  ASSERT_EQ(replies[0].status, 1) << replies[0].message;

  Wallet wallet;
  WriteSignedInRecord(replies[0], SignInKind::kAccount, prefs_, clock_, wallet);
  EXPECT_EQ(wallet.GetDepositWallet(), 1000);
  // A second store opened on the same path shows what reached the disk, which prefs_ alone could
  // not prove.
  platform::Prefs reopened(dir_.FilePath("prefs.json"));
  EXPECT_EQ(reopened.GetString(keys::kToken), replies[0].vertoken);
  EXPECT_EQ(reopened.GetString(keys::kMobile), kDemoMobile);

  const platform::HttpResult wallet_reply = Exchange(endpoint::kLiveWalletData, {});
  ASSERT_EQ(Judge(SuccessTest::kA, wallet_reply), Verdict::kHandle);
  const auto wallet_status = JsonHelper::FromJson<StatusOnly>(wallet_reply.body);
  ASSERT_EQ(wallet_status.size(), 1u) << wallet_reply.body;
  EXPECT_EQ(wallet_status[0].status, 1);

  // Replacing the stored token is enough to change the next request, since api_ was built on
  // prefs_ and is not rebuilt here.
  prefs_.SetString(keys::kToken, "0000000000000000000000000000000000000000000000000000000000000000");
  const auto refused = JsonHelper::FromJson<StatusOnly>(Exchange(endpoint::kLiveWalletData, {}).body);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].status, 1);
}

// A wrong password is a refusal with a message, answered with HTTP 200.
TEST_F(ServerExchangeTest, WrongPasswordIsARefusalWithAMessage) {
  const platform::HttpResult login = Exchange(endpoint::kLoginPass, {kDemoMobile, "wrong-pass"});
  // The verdict is the same as for a successful sign-in, so the status inside the body has to tell
  // a refusal apart.
  ASSERT_EQ(Judge(SuccessTest::kB, login), Verdict::kHandle);
  const auto replies = JsonHelper::FromJson<AllResonseData>(login.body);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_NE(replies[0].status, 1);
  EXPECT_FALSE(replies[0].message.empty());
  EXPECT_TRUE(replies[0].vertoken.empty());
}

}  // namespace
}  // namespace client
