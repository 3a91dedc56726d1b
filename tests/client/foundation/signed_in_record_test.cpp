#include "client/foundation/signed_in_record.h"

#include <gtest/gtest.h>

#include "client/foundation/store_keys.h"
#include "client/foundation/wallet.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/manual_clock.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

AllResonseData AccountReply() {
  AllResonseData reply;
  reply.vertoken = "tok-account-1";
  reply.status = 1;
  reply.userid = "77";
  reply.name = "Asha";
  reply.mobile = "9876543210";
  reply.wallet = 1000;
  reply.winamoiunt = 20.5f;
  reply.UnclearWallet = 3;
  reply.betamount = 150;
  reply.withlimit = 500;
  reply.Depostielimit = 100.5f;
  reply.whatapp = 919876543210;  // twelve digits
  reply.friends = 4;
  reply.upiid = "asha@upi";
  reply.start = 10;
  reply.end = 12;
  return reply;
}

class SignedInRecordTest : public ::testing::Test {
 protected:
  platform::TempDir dir_;
  platform::ManualClock clock_{*platform::ParseIso8601("2024-05-01T10:20:30.1234567+05:30")};
  Wallet wallet_;
};

// Every key is written with its type, the balances are set and the store is on disk.
TEST_F(SignedInRecordTest, WritesEveryKeyAndTheBalances) {
  {
    platform::Prefs prefs(dir_.FilePath("prefs.json"));
    WriteSignedInRecord(AccountReply(), SignInKind::kAccount, prefs, clock_, wallet_);
  }
  platform::Prefs reopened(dir_.FilePath("prefs.json"));  // what the flush put on disk
  EXPECT_EQ(reopened.GetString(keys::kToken), "tok-account-1");
  EXPECT_EQ(reopened.GetString(keys::kTokenSavedTime), "2024-05-01T10:20:30.1234567+05:30");
  EXPECT_EQ(reopened.GetString(keys::kWhatapp), "919876543210");
  EXPECT_EQ(reopened.GetString(keys::kFriends), "4");
  EXPECT_EQ(reopened.GetString(keys::kUserName), "Asha");
  EXPECT_EQ(reopened.GetString(keys::kUserid), "77");
  EXPECT_EQ(reopened.GetString(keys::kMobile), "9876543210");
  EXPECT_FLOAT_EQ(reopened.GetFloat(keys::kDepostielimit), 100.5f);
  EXPECT_EQ(reopened.GetInt(keys::kWithlimit), 500);
  EXPECT_EQ(reopened.GetInt(keys::kStart), 10);
  EXPECT_EQ(reopened.GetInt(keys::kEnd), 12);
  EXPECT_EQ(reopened.GetString(keys::kUpiid), "asha@upi");
  EXPECT_FALSE(reopened.HasKey("email"));
  EXPECT_FALSE(reopened.HasKey("status"));
  EXPECT_FALSE(reopened.HasKey("message"));

  EXPECT_EQ(wallet_.GetDepositWallet(), 1000);
  EXPECT_EQ(wallet_.GetWinWallet(), 20.5f);
  EXPECT_EQ(wallet_.GetUnclearWallet(), 3);
  EXPECT_EQ(wallet_.GetBetAmount(), 150);
}

// A guest sign-in after an account sign-in keeps "start" and "end"; on a fresh install they
// stay 0; empty payout values from the server clear what was stored.
TEST_F(SignedInRecordTest, GuestKeepsTheSpecialRangeAndEmptyValuesOverwrite) {
  platform::Prefs prefs(dir_.FilePath("prefs.json"));
  WriteSignedInRecord(AccountReply(), SignInKind::kAccount, prefs, clock_, wallet_);

  AllResonseData guest;
  guest.vertoken = "tok-guest-1";
  guest.status = 1;
  guest.start = 99;
  guest.end = 99;
  WriteSignedInRecord(guest, SignInKind::kGuest, prefs, clock_, wallet_);
  EXPECT_EQ(prefs.GetString(keys::kToken), "tok-guest-1");
  EXPECT_EQ(prefs.GetInt(keys::kStart), 10);
  EXPECT_EQ(prefs.GetInt(keys::kEnd), 12);
  EXPECT_EQ(prefs.GetString(keys::kUpiid), "");
  EXPECT_TRUE(prefs.HasKey(keys::kUpiid));

  platform::Prefs fresh(dir_.FilePath("fresh.json"));
  WriteSignedInRecord(guest, SignInKind::kGuest, fresh, clock_, wallet_);
  EXPECT_EQ(fresh.GetInt(keys::kStart), 0);
  EXPECT_FALSE(fresh.HasKey(keys::kEnd));
}

}  // namespace
}  // namespace client
