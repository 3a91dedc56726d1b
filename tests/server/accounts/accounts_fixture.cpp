/*
 * Registers a user through the two registration endpoints, reading the one-time code from the
 * server's database between the two posts.
 */
#include "tests/server/accounts/accounts_fixture.h"

#include "server/accounts/one_time_codes.h"

namespace server {

std::string AccountsTest::PendingCode(const std::string& mobile) {
  // The type needs its namespace here, because inside the class the plain name finds this method.
  Result<std::vector<server::PendingCode>> codes =
      ListPendingCodes(server_.db(), server_.clock().NowUnixSeconds());
  EXPECT_TRUE(codes.ok());
  std::string found;
  // If several codes are listed for the number, the last one wins; if none is, the result is
  // empty.
  for (const server::PendingCode& code : *codes) {
    if (code.mobile == mobile) found = code.code;
  }
  return found;
}

std::string AccountsTest::Register(const std::string& mobile, const std::string& password) {
  testing::ReplyProbe sent =
      Post("register.php", {{"usermobile", mobile}, {"promocode", ""}, {"password", password}});
  EXPECT_EQ(sent.Int("status"), 1);
  testing::ReplyProbe signed_in = Post("registerotp.php", {{"otpver", PendingCode(mobile)},
                                                            {"tokenver", sent.Text("TokenOpt")},
                                                            {"firebaseKey", "push-key"}});
  EXPECT_EQ(signed_in.Int("status"), 1);
  return signed_in.Text("vertoken");
}

}  // namespace server
