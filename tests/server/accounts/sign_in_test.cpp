/*
 * Drives the account endpoints with form posts and checks the parsed replies, from registration
 * and password sign-in to guest sign-in and recovery. Register, Post, PendingCode and server_ come
 * from the fixture. Tokens and codes from one reply feed the next request, and failure counts stay
 * in the server between posts, so the order of posts within a test matters. Most refusals are
 * compared by exact message, so rewording one in the server means changing it here too.
 */
#include <gtest/gtest.h>

#include "server/accounts/one_time_codes.h"
#include "server/accounts/sign_in_limits.h"
#include "tests/server/accounts/accounts_fixture.h"

namespace server {
namespace {

using testing::ReplyProbe;

// A new user registers with a code, then validates the token and signs in with the
// password; every reply is a full sign-in record with the documented keys and types.
TEST_F(AccountsTest, RegistrationCodeSignsInAndRecordHasEveryKey) {
  std::string token = Register("9876543210", "secret123");
  EXPECT_EQ(token.size(), 64u);

  ReplyProbe validated = Post("validatetoken.php", {{"token", token}});
  // The lists are compared element by element, so a renamed, added or merely reordered key fails.
  // The odd spellings are part of the expected reply and have to stay as they are.
  EXPECT_EQ(validated.Keys(),
            (std::vector<std::string>{"vertoken", "status", "userid", "name", "mobile", "image",
                                      "email", "wallet", "UnclearWallet", "betamount",
                                      "winamoiunt", "withlimit", "marquee", "Depostielimit",
                                      "promocode", "whatapp", "telegram", "friends", "upiid",
                                      "holderupi", "account", "holderbank", "ifsccode",
                                      "bankname", "message", "start", "end"}));
  EXPECT_EQ(validated.Int("status"), 1);
  EXPECT_EQ(validated.Text("vertoken"), token);
  EXPECT_EQ(validated.Text("mobile"), "9876543210");
  EXPECT_EQ(validated.Number("wallet"), 0);
  EXPECT_EQ(validated.Number("Depostielimit"), 100);
  EXPECT_EQ(validated.Int("withlimit"), 500);
  EXPECT_EQ(validated.Text("upiid"), "0");  // not entered yet
  EXPECT_EQ(validated.Int("whatapp"), 0);

  ReplyProbe login = Post("loginpass.php", {{"tokenver", "9876543210"}, {"password", "secret123"}});
  EXPECT_EQ(login.Int("status"), 1);
  // Signing in issues a new token instead of handing back the one from registration; the next
  // check shows that the new one is accepted as well.
  EXPECT_NE(login.Text("vertoken"), token);
  EXPECT_EQ(Post("validatetoken.php", {{"token", login.Text("vertoken")}}).Int("status"), 1);
}

// Registration refuses bad input, taken numbers and wrong codes, and a code dies after
// five wrong tries.
TEST_F(AccountsTest, RegistrationRefusals) {
  // The first three cases send an empty promocode so that only the field under test is bad.
  // Leaving the key out altogether is a refusal of its own, as the last case shows.
  struct Case {
    const char* name;
    testing::Fields fields;
    const char* message;
  } cases[] = {
      {"short password", {{"usermobile", "9000000001"}, {"promocode", ""}, {"password", "1234567"}},
       "Password must be at least 8 characters."},
      {"nine digits", {{"usermobile", "900000000"}, {"promocode", ""}, {"password", "12345678"}},
       "Invalid mobile number"},
      {"letters", {{"usermobile", "90000000ab"}, {"promocode", ""}, {"password", "12345678"}},
       "Invalid mobile number"},
      {"promocode missing", {{"usermobile", "9000000001"}, {"password", "12345678"}},
       "promocode is missing"},
  };
  // The case name is streamed into both checks because all cases share these lines; without it a
  // failure would not tell which input caused it.
  for (const Case& c : cases) {
    ReplyProbe reply = Post("register.php", c.fields);
    EXPECT_EQ(reply.Int("status"), 0) << c.name;
    EXPECT_EQ(reply.Text("message"), c.message) << c.name;
  }

  Register("9000000002", "password1");
  ReplyProbe taken = Post("register.php",
                          {{"usermobile", "9000000002"}, {"promocode", ""}, {"password", "password2"}});
  EXPECT_EQ(taken.Text("message"), "Mobile number already registered");

  ReplyProbe sent = Post("register.php",
                         {{"usermobile", "9000000003"}, {"promocode", ""}, {"password", "password3"}});
  std::string code = PendingCode("9000000003");
  // The real code could happen to equal a fixed guess. A code of 000000 therefore gives the guess
  // 000001, and any other code gives 000000, so the guess is wrong in either case.
  std::string wrong = code == "000000" ? "000001" : "000000";
  testing::Fields guess = {{"otpver", wrong}, {"tokenver", sent.Text("TokenOpt")}, {"firebaseKey", "k"}};
  EXPECT_EQ(Post("registerotp.php", guess).Text("message"), kWrongCode);
  // The loop starts at 1 because the post above already used one try. With a limit of five it
  // sends four more, which makes exactly five wrong tries.
  for (int i = 1; i < kMaxCodeAttempts; ++i) Post("registerotp.php", guess);
  // This is the correct code with the same TokenOpt, so the count of earlier tries is the one
  // thing that can refuse it.
  ReplyProbe late = Post("registerotp.php",
                         {{"otpver", code}, {"tokenver", sent.Text("TokenOpt")}, {"firebaseKey", "k"}});
  EXPECT_EQ(late.Int("status"), 0);
  EXPECT_EQ(late.Text("message"), kTooManyCodeAttempts);
  // A refusal must not leave an account behind, so the table is checked as well as the reply.
  // QueryInt returns a result around an optional; the star removes the result, and the count is
  // compared as an optional.
  EXPECT_EQ(*server_.db().QueryInt("SELECT COUNT(*) FROM users WHERE mobile = '9000000003'"),
            std::optional<int64_t>(0));
}

// Wrong passwords are refused, and after five the number is locked even for the right one.
TEST_F(AccountsTest, PasswordSignInLimitsFailuresPerNumber) {
  Register("9111111111", "rightpass");
  testing::Fields wrong = {{"tokenver", "9111111111"}, {"password", "wrongpass"}};
  EXPECT_EQ(Post("loginpass.php", wrong).Text("message"), "Invalid mobile number or password");
  // A number without an account is refused as well. This post is for another number, so it is not
  // one of the failures counted below.
  EXPECT_EQ(Post("loginpass.php", {{"tokenver", "9222222222"}, {"password", "whatever"}}).Int("status"), 0);
  // One wrong password was already sent for this number, so four more reach the limit of five
  // before the right password is tried.
  for (int i = 1; i < kMaxSignInFailures; ++i) Post("loginpass.php", wrong);
  testing::Fields right = {{"tokenver", "9111111111"}, {"password", "rightpass"}};
  EXPECT_EQ(Post("loginpass.php", right).Text("message"), kTooManySignInAttempts);
  // Moving the test clock forward by the whole window ends the lock without a real wait. The same
  // fields that were just refused then sign in.
  server_.clock().Advance(kSignInWindow);
  EXPECT_EQ(Post("loginpass.php", right).Int("status"), 1);
}

// A guest signs in by GET without a body and gets a token and an empty wallet.
TEST_F(AccountsTest, GuestSignInByGet) {
  // The request goes straight to the server by GET, so it needs the full path, where the Post
  // helper takes just the endpoint name.
  ReplyProbe guest(server_.Get("/api/playasguestlogin.php").body);
  EXPECT_EQ(guest.Int("status"), 1);
  EXPECT_EQ(guest.Number("wallet"), 0);
  EXPECT_EQ(Post("validatetoken.php", {{"token", guest.Text("vertoken")}}).Int("status"), 1);
}

// Recovery sends a four-digit code; the right code sets the new password and ends the
// old sessions.
TEST_F(AccountsTest, RecoveryResetsPasswordAndEndsSessions) {
  // The token is kept so that the test can show later that the reset ended this session.
  std::string token = Register("9333333333", "oldpassword");
  EXPECT_EQ(Post("forgetmobile.php", {{"Forgetmobile", "9444444444"}}).Text("message"),
            "Mobile number is not registered");
  ReplyProbe sent = Post("forgetmobile.php", {{"Forgetmobile", "9333333333"}});
  // The reply carries no code, which is why the test has to take it from PendingCode.
  EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"status", "TokenOpt", "message"}));
  std::string code = PendingCode("9333333333");
  // The test stops here on another length, because the wrong guess below is built for four digits.
  ASSERT_EQ(code.size(), 4u);

  std::string wrong = code == "0000" ? "0001" : "0000";
  // Both refusals run before the real reset and must leave the code usable: neither a wrong guess
  // nor the right code with a short password may use it up. Recovery accepts five characters where
  // registration asks for eight, so the four of "abcd" are just too few.
  struct Case {
    const char* name;
    testing::Fields fields;
    const char* message;
  } refusals[] = {
      {"wrong code", {{"Forgetmobile", "9333333333"}, {"Forgetotp", wrong}, {"newpassword", "newpass1"}},
       kWrongCode},
      {"short password", {{"Forgetmobile", "9333333333"}, {"Forgetotp", code}, {"newpassword", "abcd"}},
       "Password must be at least 5 characters."},
  };
  for (const Case& c : refusals) EXPECT_EQ(Post("forgetotp.php", c.fields).Text("message"), c.message) << c.name;

  ReplyProbe reset = Post("forgetotp.php",
                          {{"Forgetmobile", "9333333333"}, {"Forgetotp", code}, {"newpassword", "newpass1"}});
  EXPECT_EQ(reset.Int("status"), 1);
  // The session from before the reset is gone, and of the two passwords only the new one signs in.
  EXPECT_EQ(Post("validatetoken.php", {{"token", token}}).Int("status"), 0);
  EXPECT_EQ(Post("loginpass.php", {{"tokenver", "9333333333"}, {"password", "oldpassword"}}).Int("status"), 0);
  EXPECT_EQ(Post("loginpass.php", {{"tokenver", "9333333333"}, {"password", "newpass1"}}).Int("status"), 1);
  // The code was used up.
  EXPECT_EQ(Post("forgetotp.php", {{"Forgetmobile", "9333333333"}, {"Forgetotp", code}, {"newpassword", "again123"}})
                .Int("status"),
            0);
}

}  // namespace
}  // namespace server
