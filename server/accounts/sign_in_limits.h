// Limits password checks per mobile number: at most five within fifteen minutes, after
// which the number is refused until the window has passed. An attempt is counted before
// its password is hashed, in a transaction of its own, so a burst of concurrent guesses
// cannot get more checks than that between the count and the verdict. A right password
// clears the count.
//
//   if (Status s = ClaimPasswordCheck(db, mobile, now); !s.ok()) return Refuse(...);
//   ... hash; right password: ClearSignInFailures(db, mobile) in the sign-in transaction.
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

// Counts one password check for `mobile` and commits it; kTooManySignInAttempts when the
// window's checks are used up. Call outside any transaction.
Status ClaimPasswordCheck(Database& db, std::string_view mobile, int64_t now_unix);
Status ClearSignInFailures(Database& db, std::string_view mobile);

}  // namespace server
