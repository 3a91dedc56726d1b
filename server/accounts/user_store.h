// Users: creation, look-up by mobile number, and the fields the sign-in reply shows.
//
//   Result<UserId> id = CreateUser(db, {.mobile = "9876543210", .password_hash = hash}, now);
//   Result<std::optional<UserId>> found = FindUserByMobile(db, "9876543210");
//
// Threads: the thread that owns the connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/sessions.h"

namespace server {

struct NewUser {
  std::string mobile = {};
  std::string name = {};
  std::string password_hash = {};  // empty for a guest
  std::string referred_by = {};
  std::string push_key = {};
  bool guest = false;
};

// A registered mobile number: exactly ten digits.
bool IsMobileNumber(std::string_view text);

Result<UserId> CreateUser(Database& db, const NewUser& user, int64_t now_unix);
Result<std::optional<UserId>> FindUserByMobile(Database& db, std::string_view mobile);
Result<std::string> MobileOf(Database& db, UserId user);
// Empty for a guest, who has no password.
Result<std::string> PasswordHashOf(Database& db, UserId user);
Status SetPasswordHash(Database& db, UserId user, std::string_view hash);

}  // namespace server
