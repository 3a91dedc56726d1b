#include <gtest/gtest.h>

#include "client/foundation/store_keys.h"
#include "tests/client/account/login_fixture.h"

namespace client {
namespace {

using test_support::ScriptedHttpClient;

constexpr char kCodeSent[] = R"([{"status":1,"TokenOpt":"reference-77aa","message":"OTP sent"}])";

class LoginRegistrationTest : public LoginTest {
 protected:
  // Opens the registration panel and asks for a code that the server sends.
  void RequestCode() {
    OpenSignInPanel();
    Tap(w.OpenRegisterPanel);
    Type(w.UsermobileReg, "9123456780");
    Type(w.UserPasswordReg, "longpass1");
    Tap(w.RegsiterOtpSend);
    Reply(200, kCodeSent);
  }
};

// The mobile check comes first, then the password length; valid input is sent in the
// endpoint's field order, an empty promotion code as an empty field.
TEST_F(LoginRegistrationTest, InputChecksBeforeSending) {
  struct Case {
    const char* name;
    const char* mobile;
    const char* password;
    const char* message;  // nullptr: sent
  } cases[] = {
      {"empty mobile", "", "longpass1", "Mobile Number is empty or invalid."},
      {"nine digits and short password", "912345678", "short",
       "Mobile Number is empty or invalid."},
      {"seven-character password", "9123456780", "1234567",
       "Password must be at least 8 characters."},
      {"eight-character password", "9123456780", "12345678", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    Tap(t.w.OpenRegisterPanel);
    Type(t.w.UsermobileReg, c.mobile);
    Type(t.w.UserPasswordReg, c.password);
    Tap(t.w.RegsiterOtpSend);
    if (c.message != nullptr) {
      EXPECT_TRUE(t.f.http.sent().empty());
      EXPECT_EQ(t.Message(), c.message);
      t.f.Advance(3.1);
      EXPECT_EQ(t.Message(), "");
      continue;
    }
    ASSERT_EQ(t.f.http.sent().size(), 1u);
    EXPECT_TRUE(t.Sent(0, "register.php"));
    EXPECT_EQ(t.FieldNames(0), (std::vector<std::string>{"usermobile", "promocode", "password"}));
    EXPECT_EQ(t.Field(0, "promocode"), "");
    EXPECT_EQ(t.Field(0, "password"), c.password);
  }
}

// An accepted code request shows the countdown from 30 at once, ticks once a second,
// lifts the cover at 30 s and leaves the code entry shown; the reference stays out of the log.
TEST_F(LoginRegistrationTest, ResendCountdownRunsThirtySeconds) {
  RequestCode();
  EXPECT_EQ(Message(), "Resend OTP (30)");
  EXPECT_TRUE(w.RegisterOtpLock->active());
  EXPECT_TRUE(w.RegisterOtpLockBtn->active());
  EXPECT_EQ(login->TokenOpt(), "reference-77aa");
  EXPECT_FALSE(Logged("reference-77aa"));

  f.Advance(1);
  EXPECT_EQ(Message(), "Resend OTP (29)");
  f.Advance(28);
  EXPECT_EQ(Message(), "Resend OTP (1)");
  EXPECT_TRUE(w.RegisterOtpLock->active());
  f.Advance(1);
  EXPECT_EQ(Message(), "");
  EXPECT_FALSE(w.RegisterOtpLock->active());
  EXPECT_TRUE(w.RegisterOtpLockBtn->active());
}

// A refused code request shows the server's text for 3 seconds and no cover.
TEST_F(LoginRegistrationTest, RefusedCodeRequestShowsTheServerText) {
  OpenSignInPanel();
  Tap(w.OpenRegisterPanel);
  Type(w.UsermobileReg, "9123456780");
  Type(w.UserPasswordReg, "longpass1");
  Tap(w.RegsiterOtpSend);
  Reply(200, R"([{"status":0,"TokenOpt":"","message":"Mobile number already registered"}])");
  EXPECT_EQ(Message(), "Mobile number already registered");
  EXPECT_FALSE(w.RegisterOtpLock->active());
  EXPECT_FALSE(w.RegisterOtpLockBtn->active());
  f.Advance(3.1);
  EXPECT_EQ(Message(), "");
}

// The push token is fetched on a worker thread and reaches the UI thread through the
// dispatcher; then the code goes out with the reference and the push token, and an
// accepted reply signs in.
TEST_F(LoginRegistrationTest, ConfirmSendsCodeReferenceAndPushToken) {
  RequestCode();
  Type(w.UserOtpReg, "482913");
  push.HoldCompletions();
  Tap(w.RegsiterEnterOtp);
  EXPECT_EQ(push.held_count(), 1u);
  push.RunHeldOnWorker();
  EXPECT_EQ(f.http.sent().size(), 1u);  // nothing sent from the worker thread
  f.loop.Tick(0);
  ASSERT_EQ(f.http.sent().size(), 2u);
  EXPECT_TRUE(Sent(1, "registerotp.php"));
  EXPECT_EQ(FieldNames(1), (std::vector<std::string>{"otpver", "tokenver", "firebaseKey"}));
  EXPECT_EQ(Field(1, "otpver"), "482913");
  EXPECT_EQ(Field(1, "tokenver"), "reference-77aa");
  EXPECT_EQ(Field(1, "firebaseKey"), "push-registration-token-1");
  EXPECT_EQ(login->firebaseTokenKey(), "push-registration-token-1");

  Reply(200, SignInReply(1, "new-user-token-9"));
  EXPECT_TRUE(OnLobby());
  EXPECT_EQ(message_at_lobby, "Auto-login successful");
  EXPECT_EQ(f.prefs.GetString(keys::kToken), "new-user-token-9");
  for (const char* secret :
       {"482913", "reference-77aa", "push-registration-token-1", "new-user-token-9", "longpass1"}) {
    EXPECT_FALSE(Logged(secret)) << secret;
  }
}

// Confirming before the push set-up has finished shows the failure for 3 s and sends
// nothing; a token request that fails is logged and sends nothing either.
TEST_F(LoginRegistrationTest, ConfirmWithoutPushTokenSendsNothing) {
  push.HoldCompletions();  // the dependency check has not answered yet
  RequestCode();
  Tap(w.RegsiterEnterOtp);
  EXPECT_EQ(Message(), "Failed to get Firebase token");
  EXPECT_EQ(push.token_requests(), 0);
  f.Advance(3.1);

  push.RunHeldOnWorker();  // the set-up finishes
  f.loop.Tick(0);
  ASSERT_TRUE(login->firebaseInitialized());
  push.FailTokenRequests("SERVICE_NOT_AVAILABLE");
  Tap(w.RegsiterEnterOtp);
  push.RunHeldOnWorker();
  f.loop.Tick(0);
  EXPECT_EQ(f.http.sent().size(), 1u);
  EXPECT_TRUE(Logged("Failed to get Firebase token"));
}

// Failures of either step show on the main line for 3 seconds, the network error too, and
// log their own line; nothing is stored.
TEST(LoginRegistrationFailureTest, EachStepReportsItsFailuresForThreeSeconds) {
  enum class Step { kRequestCode, kConfirmCode };
  struct Case {
    const char* name;
    Step step;
    platform::HttpResult reply;
    const char* shown;
    const char* logged;
  } cases[] = {
      {"code request, no connection", Step::kRequestCode, ScriptedHttpClient::Failure("timeout"),
       "Network error. Please try again later.", "Network error: timeout"},
      {"code request, other status", Step::kRequestCode, ScriptedHttpClient::Reply(204, "busy"),
       "Invalid username or password", "Login failed: busy"},
      {"confirm, no connection", Step::kConfirmCode, ScriptedHttpClient::Failure("timeout"),
       "Network error. Please try again later.", "Network error: timeout"},
      {"confirm, other status", Step::kConfirmCode, ScriptedHttpClient::Reply(204, "busy"),
       "Invalid username or password", "Login failed: busy"},
      {"confirm, empty array", Step::kConfirmCode, ScriptedHttpClient::Reply(200, "[]"),
       "Invalid response format", "Invalid response format or empty response"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    LoginHarness::Tap(t.w.OpenRegisterPanel);
    LoginHarness::Type(t.w.UsermobileReg, "9123456780");
    LoginHarness::Type(t.w.UserPasswordReg, "longpass1");
    LoginHarness::Tap(t.w.RegsiterOtpSend);
    if (c.step == Step::kConfirmCode) {
      t.Reply(200, kCodeSent);
      t.f.Advance(31);  // past the resend countdown, which writes the same line
      LoginHarness::Type(t.w.UserOtpReg, "482913");
      LoginHarness::Tap(t.w.RegsiterEnterOtp);
      t.f.loop.Tick(0);  // the push token arrives and the code goes out
    }
    t.f.http.AnswerOldest(c.reply);
    t.f.Advance(0.1);
    EXPECT_EQ(t.Message(), c.shown);
    EXPECT_TRUE(t.LoggedLine(c.logged));
    t.f.Advance(3);
    EXPECT_EQ(t.Message(), "");
    EXPECT_FALSE(t.OnLobby());
    EXPECT_FALSE(t.f.prefs.HasKey(keys::kToken));
  }
}

// A refused code changes nothing: no message of its own, no record, still on Login.
TEST_F(LoginRegistrationTest, RefusedCodeLeavesThePanelAsItWas) {
  RequestCode();
  f.Advance(31);
  Type(w.UserOtpReg, "000000");
  Tap(w.RegsiterEnterOtp);
  f.loop.Tick(0);
  Reply(200, SignInReply(0, "", 0, 0, "Wrong code"));
  EXPECT_EQ(Message(), "");
  EXPECT_FALSE(OnLobby());
  EXPECT_FALSE(f.prefs.HasKey(keys::kToken));
  EXPECT_TRUE(w.RegisterOtpLockBtn->active());
}

}  // namespace
}  // namespace client
