// The sign-in reply record (`AllResonseData`): the user's profile, balances, limits,
// payout details, the operator's contact and announcement settings, and the token.
//
//   Result<JsonObject> record = SignInRecord(db, user, token, "Login successful");
//   return ArrayReply(*record);
//
// Threads: the thread that owns the connection.
#pragma once

#include <string_view>

#include "server/core/database.h"
#include "server/core/json_writer.h"
#include "server/core/result.h"
#include "server/core/sessions.h"

namespace server {

// Operator settings the record shows.
inline constexpr char kSettingMarquee[] = "marquee";
inline constexpr char kSettingWhatsapp[] = "whatapp";
inline constexpr char kSettingTelegram[] = "telegram";
// The special market range: first market id and last list position.
inline constexpr char kSettingSpecialStart[] = "special_start";
inline constexpr char kSettingSpecialEnd[] = "special_end";

Result<JsonObject> SignInRecord(Database& db, UserId user, std::string_view token,
                                std::string_view message);

}  // namespace server
