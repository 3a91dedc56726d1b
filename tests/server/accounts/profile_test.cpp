/*
 * Drives the endpoints that act for a signed-in user, through the fixture's server. Each test
 * registers its own mobile number to get a token, then sends table rows of form fields and checks
 * the replies. The password and payout tests finish with further requests that show what the
 * server kept. Their rows share one user and run in order, so an accepted row changes what later
 * rows and checks meet.
 */
#include <gtest/gtest.h>

#include "server/core/sessions.h"
#include "tests/server/accounts/accounts_fixture.h"

namespace server {
namespace {

using testing::ReplyProbe;

// Every token endpoint refuses a missing, unknown or expired token the same way.
TEST_F(AccountsTest, TokenEndpointsRefuseBadTokens) {
  std::string token = Register("9555555555", "password1");
  // The token was good when issued; moving the clock by the whole session lifetime is what expires
  // it.
  server_.clock().Advance(kSessionLifetime);
  const std::vector<std::pair<std::string, testing::Fields>> endpoints = {
      {"passwrodch.php", {{"oldPass", "password1"}, {"NewPass", "password2"}}},
      {"changebank.php",
       {{"AccountNumber", "1234567890"}, {"IFSCCode", "SBIN0001"}, {"BankHolder", "Asha"}, {"BankName", "SBI"}}},
      {"changeupid.php", {{"Upiholeder", "Asha K"}, {"UPiId", "asha@upi"}}},
  };
  for (const auto& [endpoint, fields] : endpoints) {
    for (const std::string& sent : {std::string(), std::string("garbage"), token}) {
      testing::Fields with_token = {{"verToken", sent}};
      with_token.insert(with_token.end(), fields.begin(), fields.end());
      ReplyProbe reply = Post(endpoint, with_token);
      EXPECT_EQ(reply.Int("status"), 0) << endpoint;
      EXPECT_EQ(reply.Text("message"), kTokenRefusalMessage) << endpoint;
    }
  }
  // This endpoint takes the token in a field named "token", not "verToken", so it can't join the
  // table above.
  EXPECT_EQ(Post("validatetoken.php", {{"token", token}}).Text("message"), kTokenRefusalMessage);
}

// Password change checks the old password and the new one's length, and ends the
// user's other sessions while the one that made the change stays signed in.
TEST_F(AccountsTest, PasswordChange) {
  // Registration already signs the user in, so this token is the first session and the sign-in
  // below opens a second one.
  std::string other = Register("9666666666", "password1");
  std::string token =
      Post("loginpass.php", {{"tokenver", "9666666666"}, {"password", "password1"}}).Text("vertoken");
  // Order matters: the refused rows come first, while "password1" is still the password. The short
  // row sends the right old password, so only the length can fail it: "abcd" has 4 characters and
  // 5 are needed.
  struct Case {
    const char* name;
    const char* old_password;
    const char* new_password;
    int status;
    const char* message;
  } cases[] = {
      {"wrong old", "password9", "newpass1", 0, "Old password is incorrect"},
      {"short new", "password1", "abcd", 0, "New password must be at least 5 characters"},
      {"accepted", "password1", "newpass1", 1, "Password changed successfully"},
  };
  for (const Case& c : cases) {
    ReplyProbe reply = Post("passwrodch.php",
                            {{"verToken", token}, {"oldPass", c.old_password}, {"NewPass", c.new_password}});
    EXPECT_EQ(reply.Int("status"), c.status) << c.name;
    EXPECT_EQ(reply.Text("message"), c.message) << c.name;
  }
  // The password was changed with the second token, so the first one must now be refused.
  EXPECT_EQ(Post("validatetoken.php", {{"token", other}}).Int("status"), 0);
  EXPECT_EQ(Post("validatetoken.php", {{"token", token}}).Int("status"), 1);
  EXPECT_EQ(Post("loginpass.php", {{"tokenver", "9666666666"}, {"password", "newpass1"}}).Int("status"), 1);
}

// Payout details are checked, stored on acceptance and shown by the next sign-in.
TEST_F(AccountsTest, PayoutDetailsAreCheckedAndStored) {
  std::string token = Register("9777777777", "password1");
  // Both accepted bank rows write to the same user, so the later one replaces account 123456789012
  // with 1234567890. The refused UPI rows come after the accepted one, so a refusal that still
  // stored its fields would show in the final record.
  struct Case {
    const char* name;
    std::string endpoint;
    testing::Fields fields;
    int status;
  } cases[] = {
      {"bank ok", "changebank.php",
       {{"AccountNumber", "123456789012"}, {"IFSCCode", "SBIN0001234"}, {"BankHolder", "Asha K"}, {"BankName", "SBI"}}, 1},
      {"account letters", "changebank.php",
       {{"AccountNumber", "12345abcde"}, {"IFSCCode", "SBIN0001234"}, {"BankHolder", "Asha"}, {"BankName", "SBI"}}, 0},
      {"bank name short", "changebank.php",
       {{"AccountNumber", "1234567890"}, {"IFSCCode", "SBIN0001234"}, {"BankHolder", "Asha"}, {"BankName", "SB"}}, 0},
      {"sql in holder is only text", "changebank.php",
       {{"AccountNumber", "1234567890"}, {"IFSCCode", "SBIN0001234"}, {"BankHolder", "x'); DROP TABLE users;--"}, {"BankName", "SBI"}}, 1},
      {"upi ok", "changeupid.php", {{"Upiholeder", "Asha K"}, {"UPiId", "asha@okbank"}}, 1},
      {"upi without at", "changeupid.php", {{"Upiholeder", "Asha K"}, {"UPiId", "ashaokbank"}}, 0},
      {"upi holder short", "changeupid.php", {{"Upiholeder", "Ash"}, {"UPiId", "asha@okbank"}}, 0},
  };
  for (const Case& c : cases) {
    testing::Fields fields = {{"verToken", token}};
    fields.insert(fields.end(), c.fields.begin(), c.fields.end());
    ReplyProbe reply = Post(c.endpoint, fields);
    EXPECT_EQ(reply.Int("status"), c.status) << c.name;
    // An accepted reply must hold exactly these keys in this order.
    if (c.status == 1) {
      EXPECT_EQ(reply.Keys(), (std::vector<std::string>{"status", "winamount", "message"})) << c.name;
    }
  }
  // The holder's name must come back character for character, quote included. The UPI holder is
  // still "Asha K", not the "Ash" of the last refused row.
  ReplyProbe record = Post("validatetoken.php", {{"token", token}});
  EXPECT_EQ(record.Text("account"), "1234567890");
  EXPECT_EQ(record.Text("holderbank"), "x'); DROP TABLE users;--");
  EXPECT_EQ(record.Text("upiid"), "asha@okbank");
  EXPECT_EQ(record.Text("holderupi"), "Asha K");
}

}  // namespace
}  // namespace server
