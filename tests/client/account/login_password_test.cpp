#include <gtest/gtest.h>

#include <regex>

#include "client/foundation/store_keys.h"
#include "tests/client/account/login_fixture.h"

namespace client {
namespace {

using test_support::ScriptedHttpClient;

using LoginPasswordTest = LoginTest;

// The captcha shows "a + b = ?" with a and b from 1 to 9, and its answer is their sum.
TEST_F(LoginPasswordTest, CaptchaShowsTwoDigitsAndKeepsItsAnswer) {
  OpenSignInPanel();
  std::smatch parts;
  const std::string text = w.captchaText->text();
  ASSERT_TRUE(std::regex_match(text, parts, std::regex("([1-9]) \\+ ([1-9]) = \\?"))) << text;
  EXPECT_EQ(std::stoi(parts[1]) + std::stoi(parts[2]), login->correctAnswer());

  // A wrong answer does not make a new question.
  Type(w.captchaInput, std::to_string(login->correctAnswer() + 1));
  Tap(w.LoginWithPassword);
  EXPECT_EQ(w.captchaText->text(), text);
}

// The checks run in order (captcha empty, captcha wrong, lengths) and the first failing
// one shows its text for 3 seconds; passing inputs are sent exactly as typed.
TEST_F(LoginPasswordTest, InputChecksInOrderWithTheirTexts) {
  struct Case {
    const char* name;
    const char* answer;  // "=" for the right one, "+1" for a wrong sum
    const char* mobile;
    const char* password;
    const char* message;  // nullptr: the request is sent
  } cases[] = {
      {"empty answer", "", "9876543210", "secret1", "Capacha Invalid "},
      {"empty answer before bad lengths", "", "98", "", "Capacha Invalid "},
      {"wrong sum", "+1", "9876543210", "secret1", "Capacha Invalid"},
      {"not a number", "1x", "9876543210", "secret1", "Capacha Invalid"},
      {"nine digits", "=", "987654321", "secret1", "mobile number not fill"},
      {"eleven digits", "=", "98765432101", "secret1", "mobile number not fill"},
      {"four-character password", "=", "9876543210", "abcd", "mobile number not fill"},
      {"five-character password", "=", "9876543210", "abcde", nullptr},
      {"ten characters with a space", "=", "98765 3210", "abcde", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    const std::string answer =
        std::string(c.answer) == "="    ? std::to_string(t.login->correctAnswer())
        : std::string(c.answer) == "+1" ? std::to_string(t.login->correctAnswer() + 1)
                                        : c.answer;
    // Code sets the texts: the fields' keyboard filters are not what is tested here.
    t.w.captchaInput->SetText(answer);
    t.w.UsermobileLogin->SetText(c.mobile);
    t.w.PasswordLogin->SetText(c.password);
    Tap(t.w.LoginWithPassword);
    if (c.message == nullptr) {
      ASSERT_EQ(t.f.http.sent().size(), 1u);
      EXPECT_TRUE(t.Sent(0, "loginpass.php"));
      EXPECT_EQ(t.FieldNames(0), (std::vector<std::string>{"tokenver", "password"}));
      EXPECT_EQ(t.Field(0, "tokenver"), c.mobile);
      EXPECT_EQ(t.Field(0, "password"), c.password);
      continue;
    }
    EXPECT_TRUE(t.f.http.sent().empty());
    EXPECT_EQ(t.Message(), c.message);
    t.f.Advance(2.9);
    EXPECT_EQ(t.Message(), c.message);
    t.f.Advance(0.2);
    EXPECT_EQ(t.Message(), "");
  }
}

// Each message starts its own clearing: a second message 2 s after the first is
// cleared when the first one's 3 seconds end.
TEST_F(LoginPasswordTest, EarlierClearingEmptiesALaterMessage) {
  OpenSignInPanel();
  Tap(w.LoginWithPassword);
  EXPECT_EQ(Message(), "Capacha Invalid ");
  f.Advance(2);
  AnswerCaptcha();
  Tap(w.LoginWithPassword);
  EXPECT_EQ(Message(), "mobile number not fill");
  f.Advance(1.05);
  EXPECT_EQ(Message(), "");
}

// The server's answers: acceptance stores the record and opens the Lobby; every other
// outcome leaves the user on the panel with nothing stored.
TEST_F(LoginPasswordTest, ServerAnswersDecideWhatShowsAndWhatIsStored) {
  struct Case {
    const char* name;
    platform::HttpResult reply;
    const char* shown;
    bool cleared_after_3s;
    const char* logged;
  } cases[] = {
      {"refused", ScriptedHttpClient::Reply(200, SignInReply(0, "", 0, 0, "Wrong password")),
       "Wrong password", true, nullptr},
      {"empty array", ScriptedHttpClient::Reply(200, "[]"), "Invalid response format", true,
       "Response: []"},
      {"no content", ScriptedHttpClient::Reply(204, "denied"), "Invalid username or password",
       true, "Login failed: denied"},
      {"server error", ScriptedHttpClient::Reply(500, "<html>"),
       "Network error. Please try again later.", false, "Network error: HTTP status 500"},
      {"no connection", ScriptedHttpClient::Failure("Connection refused"),
       "Network error. Please try again later.", false, "Network error: Connection refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.OpenSignInPanel();
    t.AnswerCaptcha();
    Type(t.w.UsermobileLogin, "9876543210");
    Type(t.w.PasswordLogin, "hunter22");
    Tap(t.w.LoginWithPassword);
    t.f.http.AnswerOldest(c.reply);
    t.f.Advance(0.1);
    EXPECT_EQ(t.Message(), c.shown);
    if (c.logged != nullptr) {
      EXPECT_TRUE(t.LoggedLine(c.logged));
    }
    t.f.Advance(3);
    EXPECT_EQ(t.Message(), c.cleared_after_3s ? "" : c.shown);
    EXPECT_FALSE(t.OnLobby());
    EXPECT_FALSE(t.f.prefs.HasKey(keys::kToken));
    EXPECT_EQ(t.w.UsermobileLogin->text(), "9876543210");
    EXPECT_FALSE(t.Logged("hunter22"));
  }
}

// An accepted sign-in writes the record, sets the balances and opens the Lobby; neither
// the password nor the new token reaches the log.
TEST_F(LoginPasswordTest, AcceptedSignInStoresTheRecordAndOpensTheLobby) {
  OpenSignInPanel();
  AnswerCaptcha();
  Type(w.UsermobileLogin, "9876543210");
  Type(w.PasswordLogin, "hunter22");
  Tap(w.LoginWithPassword);
  Reply(200, SignInReply(1, "fresh-token-0003", 2, 5));
  EXPECT_TRUE(OnLobby());
  EXPECT_EQ(message_at_lobby, "Auto-login successful");
  EXPECT_EQ(f.prefs.GetString(keys::kToken), "fresh-token-0003");
  EXPECT_EQ(f.prefs.GetString(keys::kWhatapp), "919812345678");
  EXPECT_EQ(f.prefs.GetInt(keys::kEnd), 5);
  EXPECT_FLOAT_EQ(f.state.wallet.GetWinWallet(), 30);
  EXPECT_TRUE(Logged("Response: "));
  EXPECT_FALSE(Logged("fresh-token-0003"));
  EXPECT_FALSE(Logged("hunter22"));
}

// The eye icon shows the password and switches its picture; a second tap masks it again.
TEST_F(LoginPasswordTest, EyeIconTogglesMaskingAndIcon) {
  OpenSignInPanel();
  Type(w.PasswordLogin, "hunter22");
  EXPECT_TRUE(w.PasswordLogin->masked());
  Tap(w.TogglePasswordVisibility);
  EXPECT_FALSE(w.PasswordLogin->masked());
  EXPECT_EQ(w.passwordhide->picture().name, kSeeOnPicture);
  Tap(w.TogglePasswordVisibility);
  EXPECT_TRUE(w.PasswordLogin->masked());
  EXPECT_EQ(w.passwordhide->picture().name, kSeeOffPicture);
  EXPECT_EQ(w.PasswordLogin->text(), "hunter22");
}

}  // namespace
}  // namespace client
