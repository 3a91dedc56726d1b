/*
 * Spreads one sign-in reply over two destinations: account data and limits go to the preferences,
 * the four balances to the wallet. The token is made known to the log first and the flush comes
 * last, so it covers every preference set here.
 */
#include "client/foundation/signed_in_record.h"

#include <string>

#include "client/foundation/store_keys.h"
#include "client/foundation/wallet.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"

namespace client {

void WriteSignedInRecord(const AllResonseData& reply, SignInKind kind, platform::Prefs& prefs,
                         const platform::Clock& clock, Wallet& wallet) {
  platform::Log::Instance().RegisterSecret(reply.vertoken);

  prefs.SetString(keys::kToken, reply.vertoken);
  // Device local time as ISO 8601 text, taken at the moment of storing; the reply carries no time
  // of its own.
  prefs.SetString(keys::kTokenSavedTime, platform::FormatIso8601(clock.LocalNow()));

  // Text, not an integer key: a twelve-digit number does not fit 32 bits.
  prefs.SetString(keys::kWhatapp, std::to_string(reply.whatapp));
  prefs.SetString(keys::kTelegram, reply.telegram);
  prefs.SetString(keys::kNewProfileImage, reply.image);
  prefs.SetString(keys::kUserName, reply.name);
  prefs.SetString(keys::kUserid, reply.userid);
  prefs.SetString(keys::kPromocode, reply.promocode);
  // Stored as text although the reply holds an int, so readers must fetch it as a string.
  prefs.SetString(keys::kFriends, std::to_string(reply.friends));

  wallet.SetDepositWallet(reply.wallet);
  wallet.SetWinWallet(reply.winamoiunt);
  wallet.SetUnclearWallet(reply.UnclearWallet);
  wallet.SetBetamount(reply.betamount);

  // The two limits keep different types, float here and integer below; a reader has to use the
  // matching getter.
  prefs.SetFloat(keys::kDepostielimit, reply.Depostielimit);
  prefs.SetInt(keys::kWithlimit, reply.withlimit);
  prefs.SetString(keys::kMarquee, reply.marquee);

  // Empty values overwrite too: the server's copy of the payout details wins.
  prefs.SetString(keys::kUpiid, reply.upiid);
  prefs.SetString(keys::kHolderupi, reply.holderupi);
  prefs.SetString(keys::kAccount, reply.account);
  prefs.SetString(keys::kHolderbank, reply.holderbank);
  prefs.SetString(keys::kIfsccode, reply.ifsccode);
  prefs.SetString(keys::kBankname, reply.bankname);
  prefs.SetString(keys::kMobile, reply.mobile);

  // For a guest the reply's start and end are ignored, even when they are not 0.
  if (kind == SignInKind::kAccount) {
    prefs.SetInt(keys::kStart, reply.start);
    prefs.SetInt(keys::kEnd, reply.end);
  }
  prefs.Flush();
}

}  // namespace client
