// One-time codes for registration (six digits, tied to a reference the client sends
// back as "tokenver") and for password recovery (four digits, tied to the number).
// Codes are stored hashed, expire after ten minutes, die after five wrong tries, and a
// number gets at most five codes an hour. Issuing a code retires the number's earlier
// codes of the same purpose. Ten wrong recovery codes for a number within a day lock its
// recovery for a day: four digits give too many tries otherwise.
//
//   Result<IssuedCode> issued = IssueRecoveryCode(db, "9876543210", now, CodeVisibility::kListed);
//   Status s = ClaimRecoveryCode(db, "9876543210", "4821", now);  // commit even on refusal
//
// Threads: the thread that owns the connection, inside a Transaction.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

inline constexpr int kMaxCodeAttempts = 5;
inline constexpr int kMaxCodesPerHour = 5;
inline constexpr std::chrono::seconds kCodeLifetime = std::chrono::minutes(10);
inline constexpr int kMaxRecoveryMisses = 10;
inline constexpr std::chrono::seconds kRecoveryMissWindow = std::chrono::hours(24);
inline constexpr std::chrono::seconds kRecoveryLockTime = std::chrono::hours(24);

inline constexpr char kWrongCode[] = "Invalid OTP";
inline constexpr char kCodeExpired[] = "OTP expired, please request a new one";
inline constexpr char kTooManyCodeAttempts[] = "Too many wrong attempts, please request a new OTP";
inline constexpr char kTooManyCodes[] = "Too many OTP requests, please try again later";
inline constexpr char kRecoveryLocked[] =
    "Too many wrong OTPs, password recovery is locked for 24 hours";

// Demo and test servers keep the code readable for `admin otps`.
enum class CodeVisibility { kHidden, kListed };

struct IssuedCode {
  std::string code;
  std::string reference;  // empty for recovery codes
};

struct RegistrationClaim {
  std::string mobile;
  std::string password_hash;
  std::string promocode;
};

struct PendingCode {
  std::string mobile;
  std::string code;
  std::string purpose;
};

Result<IssuedCode> IssueRegistrationCode(Database& db, std::string_view mobile,
                                         std::string_view password_hash,
                                         std::string_view promocode, int64_t now_unix,
                                         CodeVisibility visibility);
Result<IssuedCode> IssueRecoveryCode(Database& db, std::string_view mobile, int64_t now_unix,
                                     CodeVisibility visibility);

// A wrong code counts an attempt; the caller commits its transaction either way.
Result<RegistrationClaim> ClaimRegistrationCode(Database& db, std::string_view reference,
                                                std::string_view code, int64_t now_unix);
Status ClaimRecoveryCode(Database& db, std::string_view mobile, std::string_view code,
                         int64_t now_unix);

// Unused, unexpired codes that were issued as listed, oldest first.
Result<std::vector<PendingCode>> ListPendingCodes(Database& db, int64_t now_unix);

}  // namespace server
