/*
 * Checks what a sign-in leaves in the preference store and in the wallet. Each test takes a reply,
 * passes it to WriteSignedInRecord with a store in a temporary folder, a fixed clock and the
 * fixture's wallet, then reads the result back by key or as a whole snapshot. The sign-in kind
 * matters for the special range only: an account reply stores "start" and "end", while a guest
 * reply leaves them as they were.
 */
#include "client/foundation/signed_in_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "client/foundation/store_keys.h"
#include "client/foundation/wallet.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/manual_clock.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

// Leaves the payout details other than upiid, and also email and message, at their defaults; a
// test that needs them fills them in itself.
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
  // Too large for a 32-bit integer, so a narrowing on the way to the store would change the text
  // that the tests read back.
  reply.whatapp = 919876543210;  // twelve digits
  reply.friends = 4;
  reply.upiid = "asha@upi";
  reply.start = 10;
  reply.end = 12;
  return reply;
}

// The clock stands still at a time with seven decimals and a +05:30 offset, so the saved time can
// be compared as exact text, and a lost digit or a shift to UTC would fail the test.
class SignedInRecordTest : public ::testing::Test {
 protected:
  platform::TempDir dir_;
  platform::ManualClock clock_{*platform::ParseIso8601("2024-05-01T10:20:30.1234567+05:30")};
  Wallet wallet_;
};

// Every key is written with its type, the balances are set and the store is on disk.
TEST_F(SignedInRecordTest, WritesEveryKeyAndTheBalances) {
  {
    // The inner block destroys the first store before the file is opened again, so the values read
    // below cannot come from its memory.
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
  // The reply has status 1, so the missing "status" key is not down to an empty value. Email and
  // message are empty here; the next test gives them text.
  EXPECT_FALSE(reopened.HasKey("email"));
  EXPECT_FALSE(reopened.HasKey("status"));
  EXPECT_FALSE(reopened.HasKey("message"));

  // Exact comparison works on these amounts because 20.5 and the whole numbers have exact binary
  // forms.
  EXPECT_EQ(wallet_.GetDepositWallet(), 1000);
  EXPECT_EQ(wallet_.GetWinWallet(), 20.5f);
  EXPECT_EQ(wallet_.GetUnclearWallet(), 3);
  EXPECT_EQ(wallet_.GetBetAmount(), 150);
}

// The record as stored, key by key with its type, from a reply that fills every field: the
// keys are spelt as the stored file has them ("Depostielimit", "whatapp", "Userid") and
// nothing else is written ("email", "status" and "message" stay out).
TEST_F(SignedInRecordTest, StoresExactlyTheDocumentedKeysAndTypes) {
  // Fills the fields that AccountReply leaves empty, so a key written from the wrong field shows
  // up as a wrong value and not as two equal empty texts.
  AllResonseData reply = AccountReply();
  reply.image = "img-9.png";
  reply.email = "asha@example.com";
  reply.marquee = "Welcome to the lobby";
  reply.promocode = "PROMO1";
  reply.telegram = "@operator";
  reply.holderupi = "Asha U";
  reply.account = "123456789012";
  reply.holderbank = "Asha B";
  reply.ifsccode = "SBIN0001234";
  reply.bankname = "State Bank";
  reply.message = "Login successful";
  platform::Prefs prefs(dir_.FilePath("prefs.json"));
  WriteSignedInRecord(reply, SignInKind::kAccount, prefs, clock_, wallet_);

  using Value = platform::PrefsValue;
  // The type counts as much as the value: friends is the number 4 in the reply but the text "4"
  // here, while withlimit, start and end are 32-bit integers. The balances are not in the list,
  // since they go to the wallet only.
  std::vector<platform::PrefsEntry> expected = {
      {"Token", Value(std::string("tok-account-1"))},
      {"TokenSavedTime", Value(std::string("2024-05-01T10:20:30.1234567+05:30"))},
      {"whatapp", Value(std::string("919876543210"))},
      {"telegram", Value(std::string("@operator"))},
      {"NewProfileImage", Value(std::string("img-9.png"))},
      {"UserName", Value(std::string("Asha"))},
      {"Userid", Value(std::string("77"))},
      {"promocode", Value(std::string("PROMO1"))},
      {"friends", Value(std::string("4"))},
      {"Depostielimit", Value(100.5f)},
      {"withlimit", Value(std::int32_t{500})},
      {"marquee", Value(std::string("Welcome to the lobby"))},
      {"upiid", Value(std::string("asha@upi"))},
      {"holderupi", Value(std::string("Asha U"))},
      {"account", Value(std::string("123456789012"))},
      {"holderbank", Value(std::string("Asha B"))},
      {"ifsccode", Value(std::string("SBIN0001234"))},
      {"bankname", Value(std::string("State Bank"))},
      {"mobile", Value(std::string("9876543210"))},
      {"start", Value(std::int32_t{10})},
      {"end", Value(std::int32_t{12})},
  };
  std::vector<platform::PrefsEntry> stored = prefs.Snapshot();
  auto by_key = [](const platform::PrefsEntry& a, const platform::PrefsEntry& b) {
    return a.key < b.key;
  };
  // Both sides are sorted by key so that the order in which the store lists its entries does not
  // matter.
  std::sort(expected.begin(), expected.end(), by_key);
  std::sort(stored.begin(), stored.end(), by_key);
  EXPECT_EQ(stored, expected);
}

// A guest sign-in after an account sign-in keeps "start" and "end"; on a fresh install they
// stay 0; empty payout values from the server clear what was stored.
TEST_F(SignedInRecordTest, GuestKeepsTheSpecialRangeAndEmptyValuesOverwrite) {
  platform::Prefs prefs(dir_.FilePath("prefs.json"));
  WriteSignedInRecord(AccountReply(), SignInKind::kAccount, prefs, clock_, wallet_);

  AllResonseData guest;
  guest.vertoken = "tok-guest-1";
  guest.status = 1;
  // 99 differs from the stored 10 and 12, so a guest reply that reached these keys would be
  // noticed.
  guest.start = 99;
  guest.end = 99;
  WriteSignedInRecord(guest, SignInKind::kGuest, prefs, clock_, wallet_);
  EXPECT_EQ(prefs.GetString(keys::kToken), "tok-guest-1");
  EXPECT_EQ(prefs.GetInt(keys::kStart), 10);
  EXPECT_EQ(prefs.GetInt(keys::kEnd), 12);
  EXPECT_EQ(prefs.GetString(keys::kUpiid), "");
  // Tells a key stored with empty text from a key that was removed.
  EXPECT_TRUE(prefs.HasKey(keys::kUpiid));

  // A second file gives a store that no account has written to, so 0 here means that the guest's
  // 99 was dropped.
  platform::Prefs fresh(dir_.FilePath("fresh.json"));
  WriteSignedInRecord(guest, SignInKind::kGuest, fresh, clock_, wallet_);
  EXPECT_EQ(fresh.GetInt(keys::kStart), 0);
  EXPECT_FALSE(fresh.HasKey(keys::kEnd));
}

}  // namespace
}  // namespace client
