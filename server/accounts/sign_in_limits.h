// Counts failed password checks per mobile number: after five failures within fifteen
// minutes the number is refused until the window has passed.
//
//   if (Status s = CheckSignInAllowed(db, mobile, now); !s.ok()) return Refuse(...);
//   ... wrong password: (void)RecordSignInFailure(db, mobile, now);
//
// Threads: the thread that owns the connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

inline constexpr int kMaxSignInFailures = 5;
inline constexpr std::chrono::seconds kSignInWindow = std::chrono::minutes(15);
inline constexpr char kTooManySignInAttempts[] = "Too many attempts, please try again later";

Status CheckSignInAllowed(Database& db, std::string_view mobile, int64_t now_unix);
Status RecordSignInFailure(Database& db, std::string_view mobile, int64_t now_unix);
Status ClearSignInFailures(Database& db, std::string_view mobile);

}  // namespace server
