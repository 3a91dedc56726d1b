// Password hashing with argon2id (libsodium), at the interactive limits: strong enough
// for stored passwords and quick enough for a sign-in per request.
//
//   Result<std::string> hash = HashPassword("hunter22");
//   bool ok = VerifyPassword(*hash, "hunter22");
//
// Threads: any thread; each call uses its own memory.
#pragma once

#include <string>
#include <string_view>

#include "server/core/result.h"

namespace server {

inline constexpr size_t kMaxPasswordChars = 128;

Result<std::string> HashPassword(std::string_view password);
bool VerifyPassword(std::string_view hash, std::string_view password);

// A keyed digest (hex) of a short secret such as a one-time code or reference.
std::string DigestSecret(std::string_view secret, std::string_view salt);

}  // namespace server
