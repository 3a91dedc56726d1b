#include <gtest/gtest.h>

#include "client/foundation/store_keys.h"
#include "tests/client/account/login_fixture.h"

namespace client {
namespace {

using test_support::ScriptedHttpClient;

constexpr char kAccepted[] = R"([{"status":1,"TokenOpt":"","message":"OTP sent to your mobile"}])";

class LoginRecoveryTest : public LoginTest {
 protected:
  // Opens the recovery panel and asks for a code for `mobile`, which the server sends.
  void RequestCode(const char* mobile) {
    OpenSignInPanel();
    Tap(w.OpenForgetPacel);
    Type(w.Forgetmobile, mobile);
    Tap(w.Forgetpassword);
    Reply(200, kAccepted);
  }
  void Reset(const char* otp, const char* password) {
    Type(w.ForgetOtp, otp);
    Type(w.ForgetPassword, password);
    Tap(w.ForGetOpt);
  }
};

// Guest play is a GET without fields; its record keeps the "start" and "end" of the
// earlier password sign-in.
TEST_F(LoginRecoveryTest, GuestSignInKeepsStartAndEnd) {
  f.prefs.SetInt(keys::kStart, 3);
  f.prefs.SetInt(keys::kEnd, 7);
  OpenSignInPanel();
  Tap(w.PlayAsGuest);
  ASSERT_EQ(f.http.sent().size(), 1u);
  EXPECT_TRUE(Sent(0, "playasguestlogin.php"));
  EXPECT_EQ(f.http.sent()[0].request.method, platform::HttpMethod::kGet);
  Reply(200, SignInReply(1, "guest-token-0042", 1, 12));
  EXPECT_TRUE(OnLobby());
  EXPECT_EQ(f.prefs.GetString(keys::kToken), "guest-token-0042");
  EXPECT_EQ(f.prefs.GetInt(keys::kStart), 3);
  EXPECT_EQ(f.prefs.GetInt(keys::kEnd), 7);
  EXPECT_TRUE(Logged("playasguest1"));
}

// The guest flow reports failed transfers and other statuses on the second line and
// shows nothing for a refusal or an empty reply.
TEST_F(LoginRecoveryTest, GuestFailuresShowOnTheSecondLine) {
  struct Case {
    const char* name;
    platform::HttpResult reply;
    const char* error;
    const char* logged;
  } cases[] = {
      {"no connection", ScriptedHttpClient::Failure("timeout"),
       "Network error. Please try again later.", "Network error: timeout"},
      {"no content", ScriptedHttpClient::Reply(204, "busy"), "Invalid username or password",
       "Login failed: busy"},
      {"refused", ScriptedHttpClient::Reply(200, SignInReply(0, "")), "", "playasguest0"},
      {"empty array", ScriptedHttpClient::Reply(200, "[]"), "", "Response: []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    Tap(t.w.PlayAsGuest);
    t.f.http.AnswerOldest(c.reply);
    t.f.Advance(0.1);
    EXPECT_EQ(t.Error(), c.error);
    EXPECT_EQ(t.Message(), "");
    EXPECT_TRUE(t.LoggedLine(c.logged));
    t.f.Advance(3);
    EXPECT_EQ(t.Error(), "");
    EXPECT_FALSE(t.OnLobby());
  }
}

// A reset needs a 4-character code and a new password of 3 or more characters, and a code
// asked for on this screen; otherwise nothing is sent.
TEST_F(LoginRecoveryTest, ResetInputChecks) {
  struct Case {
    const char* name;
    const char* otp;
    const char* password;
    const char* message;  // nullptr: sent
  } cases[] = {
      {"three digits", "123", "abc", "Please input New Password & Opt"},
      {"five digits", "12345", "abc", "Please input New Password & Opt"},
      {"two-character password", "1234", "ab", "Please input New Password & Opt"},
      {"four digits and three characters", "1234", "abc", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    Tap(t.w.OpenForgetPacel);
    Type(t.w.Forgetmobile, "9988776655");
    Tap(t.w.Forgetpassword);
    t.Reply(200, kAccepted);
    // Code sets the texts: the code field's four-digit limit is not what is tested here.
    t.w.ForgetOtp->SetText(c.otp);
    t.w.ForgetPassword->SetText(c.password);
    Tap(t.w.ForGetOpt);
    if (c.message != nullptr) {
      EXPECT_EQ(t.f.http.sent().size(), 1u);
      EXPECT_EQ(t.Message(), c.message);
    } else {
      ASSERT_EQ(t.f.http.sent().size(), 2u);
      EXPECT_EQ(t.FieldNames(1),
                (std::vector<std::string>{"Forgetmobile", "Forgetotp", "newpassword"}));
    }
  }
}

// Without a code request since the screen opened, a reset sends nothing.
TEST_F(LoginRecoveryTest, ResetWithoutCodeRequestSendsNothing) {
  OpenSignInPanel();
  w.ForSubmitBtn->SetActive(true);
  Tap(w.OpenForgetPacel);
  Reset("1234", "newpass");
  EXPECT_TRUE(f.http.sent().empty());
}

// The reset names the number the code was asked for, not what the field holds now.
TEST_F(LoginRecoveryTest, ResetSendsTheNumberTheCodeWasRequestedFor) {
  RequestCode("9988776655");
  EXPECT_EQ(Field(0, "Forgetmobile"), "9988776655");
  EXPECT_TRUE(w.ForSubmitBtn->active());
  EXPECT_TRUE(w.ForSendBtn->active());
  EXPECT_EQ(Message(), "Resend OTP (30)");
  w.Forgetmobile->UserSet("9000000000");
  Reset("4821", "newpass");
  ASSERT_EQ(f.http.sent().size(), 2u);
  EXPECT_TRUE(Sent(1, "forgetotp.php"));
  EXPECT_EQ(Field(1, "Forgetmobile"), "9988776655");
  EXPECT_EQ(Field(1, "Forgetotp"), "4821");
  EXPECT_EQ(Field(1, "newpassword"), "newpass");
}

// A reset accepted 10 s into the countdown closes the panel and shows the server's text;
// the countdown stops at its next tick, which empties the line and lifts the cover.
TEST_F(LoginRecoveryTest, AcceptedResetStopsTheCountdown) {
  RequestCode("9988776655");
  f.Advance(10);
  Reset("4821", "abc");
  Reply(200, R"([{"status":1,"TokenOpt":"","message":"Password changed abc"}])");
  EXPECT_FALSE(w.ForgetPacel->active());
  EXPECT_TRUE(login->activeMessage());
  EXPECT_EQ(Message(), "Password changed abc");
  EXPECT_FALSE(w.ForSendBtn->active());
  f.Advance(1);
  EXPECT_EQ(Message(), "");
  EXPECT_FALSE(login->activeMessage());
  f.Advance(25);
  EXPECT_EQ(Message(), "");
  // The three-character password is not in the logged body.
  EXPECT_TRUE(Logged("Password changed ***"));
}

// Recovery failures: a failed transfer stays on the line, a refusal shows for 3 s, and
// any status other than 200 shows nothing.
TEST_F(LoginRecoveryTest, CodeRequestFailures) {
  struct Case {
    const char* name;
    platform::HttpResult reply;
    const char* shown;
    const char* after_3s;
  } cases[] = {
      {"no connection", ScriptedHttpClient::Failure("reset by peer"),
       "Network error. Please try again later.", "Network error. Please try again later."},
      {"refused", ScriptedHttpClient::Reply(200, R"([{"status":0,"message":"Unknown number"}])"),
       "Unknown number", ""},
      {"no content", ScriptedHttpClient::Reply(204, ""), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    Tap(t.w.OpenForgetPacel);
    Type(t.w.Forgetmobile, "9988776655");
    Tap(t.w.Forgetpassword);
    t.f.http.AnswerOldest(c.reply);
    t.f.Advance(0.1);
    EXPECT_EQ(t.Message(), c.shown);
    EXPECT_FALSE(t.w.ForSubmitBtn->active());
    t.f.Advance(3);
    EXPECT_EQ(t.Message(), c.after_3s);
  }
}

}  // namespace
}  // namespace client
