// Every preferences key the client uses, spelled exactly as stored (irregular forms
// included: they are the stored file's format and must not be "corrected").
#pragma once

#include <string_view>

namespace client::keys {

inline constexpr std::string_view kToken = "Token";
// Set right after kToken on each sign-in, so the pair describes the same token.
inline constexpr std::string_view kTokenSavedTime = "TokenSavedTime";
// Decimal text of a 64-bit number; parse it into a type of that width.
inline constexpr std::string_view kWhatapp = "whatapp";
inline constexpr std::string_view kTelegram = "telegram";
inline constexpr std::string_view kNewProfileImage = "NewProfileImage";
inline constexpr std::string_view kUserName = "UserName";
inline constexpr std::string_view kUserid = "Userid";
inline constexpr std::string_view kPromocode = "promocode";
// Decimal text, unlike the integer keys marked below.
inline constexpr std::string_view kFriends = "friends";
inline constexpr std::string_view kDepostielimit = "Depostielimit";  // float
inline constexpr std::string_view kWithlimit = "withlimit";          // integer
inline constexpr std::string_view kMarquee = "marquee";
// From here to kMobile, a field missing from the sign-in reply arrives empty and clears the stored
// value.
inline constexpr std::string_view kUpiid = "upiid";
inline constexpr std::string_view kHolderupi = "holderupi";
inline constexpr std::string_view kAccount = "account";
inline constexpr std::string_view kHolderbank = "holderbank";
inline constexpr std::string_view kIfsccode = "ifsccode";
inline constexpr std::string_view kBankname = "bankname";
inline constexpr std::string_view kMobile = "mobile";
// This and kEnd can stem from an earlier account sign-in than the other keys.
inline constexpr std::string_view kStart = "start";  // integer
inline constexpr std::string_view kEnd = "end";      // integer
inline constexpr std::string_view kGameRulesCache = "GameRulesCache";
inline constexpr std::string_view kGameRulesLastFetch = "GameRulesLastFetch";
// Holds an object with the body under "mails", not the bare body.
inline constexpr std::string_view kMailCache = "MailCache";
// Seconds since that run's start, so after a restart the stored value, say 5000, can exceed the
// current running time, say 12.5.
inline constexpr std::string_view kLastMailFetch = "LastMailFetch";

}  // namespace client::keys
