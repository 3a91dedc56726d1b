#include <gtest/gtest.h>

#include <optional>

#include "client/foundation/store_keys.h"
#include "platform/runtime/date_time.h"
#include "tests/client/account/login_fixture.h"

namespace client {
namespace {

using test_support::ScriptedHttpClient;

constexpr char kStored[] = "stored-token-0001";

using LoginStartupTest = LoginTest;

// The token's age decides at open whether it is validated at 2 s or dropped; the loading
// panel goes at 3 s in every case.
TEST_F(LoginStartupTest, StoredTokenAgeDecidesValidationOnTheTimeLine) {
  struct Case {
    const char* name;
    bool stored;
    std::optional<double> age_seconds;
    bool validated;
  } cases[] = {
      {"no token", false, std::nullopt, false},
      {"23 h 59 min old", true, 23 * 3600 + 59 * 60, true},
      {"exactly 24 h old", true, 24 * 3600, false},
      {"two days old", true, 48 * 3600, false},
      {"without its saved time", true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    if (c.stored)
      t.StoreToken(kStored, c.age_seconds);
    t.Open();
    EXPECT_TRUE(t.w.LondingPanel->active());
    EXPECT_FALSE(t.w.LoginPanel->active());
    EXPECT_EQ(t.f.prefs.HasKey(keys::kToken), c.validated);
    EXPECT_EQ(t.f.prefs.HasKey(keys::kTokenSavedTime), c.validated && c.age_seconds);
    EXPECT_EQ(t.Logged("Token expired and removed."), c.stored && c.age_seconds && !c.validated);

    t.f.Advance(1.9);
    EXPECT_TRUE(t.f.http.sent().empty());
    EXPECT_FALSE(t.w.LoginPanel->active());
    t.f.Advance(0.2);
    if (c.validated) {
      ASSERT_EQ(t.f.http.sent().size(), 1u);
      EXPECT_TRUE(t.Sent(0, "validatetoken.php"));
      EXPECT_EQ(t.FieldNames(0), std::vector<std::string>{"token"});
      EXPECT_EQ(t.Field(0, "token"), "stored-token-0001");
      EXPECT_FALSE(t.Logged("stored-token-0001"));
      EXPECT_FALSE(t.w.LoginPanel->active());
    } else {
      EXPECT_TRUE(t.f.http.sent().empty());
      EXPECT_TRUE(t.w.LoginPanel->active());
    }
    EXPECT_TRUE(t.w.LondingPanel->active());
    t.f.Advance(1);
    EXPECT_FALSE(t.w.LondingPanel->active());
    EXPECT_TRUE(t.w.LoginPanel->active());
  }
}

// Each failed validation shows its text on its line and logs its own line; all but the
// network error clear after 3 s, and none removes the token.
TEST_F(LoginStartupTest, FailedValidationShowsItsMessageAndKeepsTheToken) {
  struct Case {
    const char* name;
    platform::HttpResult reply;
    std::string message_text;
    std::string login_error;
    bool clears;
    std::string logged;
  } cases[] = {
      {"refused token", ScriptedHttpClient::Reply(200, SignInReply(0, "")), "",
       "Token is invalid. Please log in again.", true, "Token is invalid. Please log in again."},
      {"empty array", ScriptedHttpClient::Reply(200, "[]"), "", "Invalid response format", true,
       "Invalid response format or empty response"},
      {"one object, not an array", ScriptedHttpClient::Reply(200, R"({"status":1})"), "",
       "Invalid response format", true, R"(Token validation response: {"status":1})"},
      {"another status", ScriptedHttpClient::Reply(204, "no content"), "",
       "Token validation failed", true, "Token validation failed: no content"},
      {"server error", ScriptedHttpClient::Reply(500, "oops"),
       "Network error. Please try again later.", "", false, "Network error: HTTP status 500"},
      {"no connection", ScriptedHttpClient::Failure("Couldn't connect to server"),
       "Network error. Please try again later.", "", false,
       "Network error: Couldn't connect to server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginHarness t;
    t.StoreToken(kStored, 3600);
    t.Open();
    t.f.Advance(2);
    t.f.http.AnswerOldest(c.reply);
    t.f.Advance(0.5);
    EXPECT_EQ(t.Message(), c.message_text);
    EXPECT_EQ(t.Error(), c.login_error);
    EXPECT_TRUE(t.LoggedLine(c.logged));
    t.f.Advance(3);
    EXPECT_EQ(t.Message(), c.clears ? "" : c.message_text);
    EXPECT_EQ(t.Error(), "");
    EXPECT_FALSE(t.OnLobby());
    EXPECT_EQ(t.f.prefs.GetString(keys::kToken), "stored-token-0001");
    EXPECT_TRUE(t.w.LoginPanel->active());
  }
}

// A refused token is sent again when the screen opens the next time.
TEST_F(LoginStartupTest, RefusedTokenIsTriedAgainAtTheNextStart) {
  StoreToken(kStored, 3600);
  Open();
  f.Advance(2);
  Reply(200, SignInReply(0, ""));
  f.Advance(5);
  f.screens.Load("Login");
  f.Advance(2.1);
  ASSERT_EQ(f.http.sent().size(), 2u);
  EXPECT_EQ(Field(1, "token"), "stored-token-0001");
}

// A validation answered after 3 s still signs in: the panel is already shown, then the
// record is refreshed with a new time, the second line reads "Watting For Login" and the
// Lobby opens.
TEST_F(LoginStartupTest, LateAcceptedValidationStillOpensTheLobby) {
  StoreToken(kStored, 20 * 3600);
  const std::string old_time = f.prefs.GetString(keys::kTokenSavedTime);
  Open();
  f.Advance(4);
  EXPECT_TRUE(w.LoginPanel->active());
  EXPECT_FALSE(w.LondingPanel->active());
  Reply(200, SignInReply(1, "renewed-token-0002"));
  EXPECT_TRUE(OnLobby());
  EXPECT_EQ(error_at_lobby, "Watting For Login");
  EXPECT_EQ(f.prefs.GetString(keys::kToken), "renewed-token-0002");
  EXPECT_EQ(f.prefs.GetString(keys::kTokenSavedTime), platform::FormatIso8601(f.clock.LocalNow()));
  EXPECT_NE(f.prefs.GetString(keys::kTokenSavedTime), old_time);
  EXPECT_EQ(f.prefs.GetInt(keys::kStart), 4);
  EXPECT_FLOAT_EQ(f.state.wallet.GetDepositWallet(), 120.5f);
  EXPECT_FALSE(Logged("renewed-token-0002"));
}

// The back key quits from the Login screen at any moment.
TEST_F(LoginStartupTest, BackKeyQuits) {
  Open();
  f.Advance(0.5);
  EXPECT_FALSE(f.screens.QuitRequested());
  f.screens.PressBack();
  f.Advance(0.1);
  EXPECT_TRUE(f.screens.QuitRequested());
}

}  // namespace
}  // namespace client
