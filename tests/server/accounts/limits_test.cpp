#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include "server/accounts/one_time_codes.h"
#include "server/accounts/sign_in_limits.h"
#include "tests/server/accounts/accounts_fixture.h"

namespace server {
namespace {

using testing::ReplyProbe;

class LimitsTest : public AccountsTest {
 protected:
  void WriteSettings(const std::string& text) {
    std::ofstream(server_.env().settings_file) << text;
  }
  ReplyProbe PostFrom(const std::string& address,
                      const std::string& endpoint,
                      const testing::Fields& fields) {
    return ReplyProbe(server_.PostFrom(address, endpoint, fields));
  }
  // Sends `fields` to `endpoint` `count` times from many threads at once; returns the
  // messages of the replies.
  std::vector<std::string> Burst(const std::string& endpoint,
                                 const testing::Fields& fields,
                                 int count) {
    std::vector<std::string> messages(count);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 40; ++t) {
      threads.emplace_back([&] {
        for (int i = next++; i < count; i = next++) {
          messages[i] = ReplyProbe(server_.Post(endpoint, fields).body).Text("message");
        }
      });
    }
    for (std::thread& thread : threads)
      thread.join();
    return messages;
  }
};

// 200 concurrent wrong passwords, at sign-in and at the password change, get at most
// five checks; the rest are refused unchecked, and then the right password is too.
TEST_F(LimitsTest, BurstOfWrongPasswordsChecksAtMostFive) {
  std::string token = Register("9111111111", "rightpass");
  struct Case {
    const char* endpoint;
    testing::Fields wrong;
    testing::Fields right;
    const char* checked_message;
  } cases[] = {
      {"loginpass.php",
       {{"tokenver", "9111111111"}, {"password", "wrongpass"}},
       {{"tokenver", "9111111111"}, {"password", "rightpass"}},
       "Invalid mobile number or password"},
      {"passwrodch.php",
       {{"verToken", token}, {"oldPass", "wrongpass"}, {"NewPass", "newpass1"}},
       {{"verToken", token}, {"oldPass", "rightpass"}, {"NewPass", "newpass1"}},
       "Old password is incorrect"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> messages = Burst(c.endpoint, c.wrong, 200);
    int checked = 0;
    int locked = 0;
    for (const std::string& message : messages) {
      checked += message == c.checked_message;
      locked += message == kTooManySignInAttempts;
    }
    EXPECT_EQ(checked, kMaxSignInFailures) << c.endpoint;
    EXPECT_EQ(locked, 200 - kMaxSignInFailures) << c.endpoint;
    EXPECT_EQ(Post(c.endpoint, c.right).Text("message"), kTooManySignInAttempts) << c.endpoint;
    server_.clock().Advance(kSignInWindow);
  }
}

// Guest accounts are capped per client address per hour, by the setting.
TEST_F(LimitsTest, GuestAccountsPerAddressPerHour) {
  WriteSettings("limits.guests_per_address_per_hour = 2\n");
  // Over HTTP, the address is the transport's peer address.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ReplyProbe(server_.Get("/api/playasguestlogin.php").body).Int("status"), 1);
  }
  EXPECT_EQ(ReplyProbe(server_.Get("/api/playasguestlogin.php").body).Int("status"), 0);
  EXPECT_EQ(PostFrom("127.0.0.1", "playasguestlogin.php", {}).Int("status"), 0);
  EXPECT_EQ(PostFrom("10.0.0.2", "playasguestlogin.php", {}).Int("status"), 1);
  server_.clock().Advance(std::chrono::hours(1));
  EXPECT_EQ(PostFrom("127.0.0.1", "playasguestlogin.php", {}).Int("status"), 1);
  EXPECT_EQ(*server_.db().QueryInt("SELECT COUNT(*) FROM users WHERE is_guest = 1"),
            std::optional<int64_t>(4));
}

// Codes for registration and recovery share an hourly cap per client address and one
// overall; a refused request sends nothing and takes no slot.
TEST_F(LimitsTest, CodesCappedPerAddressAndOverall) {
  Register("9000000009", "password9");  // one code, before the caps are set
  WriteSettings("limits.codes_per_hour = 4\nlimits.codes_per_address_per_hour = 2\n");
  auto registration = [](const char* mobile) {
    return testing::Fields{{"usermobile", mobile}, {"promocode", ""}, {"password", "password1"}};
  };
  struct Step {
    const char* address;
    const char* endpoint;
    testing::Fields fields;
    const char* message;
  } steps[] = {
      {"10.0.0.1", "register.php", registration("9000000001"), "OTP sent to your mobile number"},
      {"10.0.0.1",
       "forgetmobile.php",
       {{"Forgetmobile", "9000000009"}},
       "OTP sent to your mobile number"},
      {"10.0.0.1", "register.php", registration("9000000002"), kTooManyCodes},
      {"10.0.0.2", "register.php", registration("9000000002"), "OTP sent to your mobile number"},
      {"10.0.0.3", "register.php", registration("9000000003"), kTooManyCodes},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(PostFrom(step.address, step.endpoint, step.fields).Text("message"), step.message)
        << step.address << " " << step.endpoint;
  }
  EXPECT_EQ(PendingCode("9000000003"), "");
  server_.clock().Advance(std::chrono::hours(1));
  EXPECT_EQ(PostFrom("10.0.0.3", "register.php", registration("9000000003")).Int("status"), 1);
}

// Ten wrong recovery codes within a day lock recovery for the number for a day, even
// against a right code still in its tries.
TEST_F(LimitsTest, RecoveryLocksAfterTenWrongCodes) {
  Register("9333333333", "oldpassword");
  auto ask = [&] {
    return Post("forgetmobile.php", {{"Forgetmobile", "9333333333"}}).Text("message");
  };
  auto reset = [&](const std::string& code) {
    return Post("forgetotp.php",
                {{"Forgetmobile", "9333333333"}, {"Forgetotp", code}, {"newpassword", "newpass1"}})
        .Text("message");
  };
  auto wrong = [](const std::string& code) { return code == "0000" ? "0001" : "0000"; };
  // Five misses on the first code, four on the second, one on the third: the tenth.
  for (int misses : {5, 4, 1}) {
    ASSERT_EQ(ask(), "OTP sent to your mobile number");
    std::string code = PendingCode("9333333333");
    for (int i = 0; i < misses; ++i)
      reset(wrong(code));
  }
  std::string code = PendingCode("9333333333");
  EXPECT_EQ(reset(code), kRecoveryLocked);
  EXPECT_EQ(ask(), kRecoveryLocked);
  server_.clock().Advance(kRecoveryLockTime);
  ASSERT_EQ(ask(), "OTP sent to your mobile number");
  EXPECT_EQ(reset(PendingCode("9333333333")), "Password changed successfully");
}

}  // namespace
}  // namespace server
