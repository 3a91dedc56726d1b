// Sign-in tokens: 256-bit random values given to the client once, stored only as
// hashes with a server-side expiry. Every endpoint that names a token checks it here.
//
//   Result<std::string> token = IssueToken(db, user_id, clock);
//   Result<UserId> user = RequireUser(ctx, "verToken");  // refusal text when not
//
// Threads: the thread that owns the connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/database.h"
#include "server/core/reply.h"
#include "server/core/result.h"
#include "server/core/router.h"
#include "server/core/server_clock.h"

namespace server {

using UserId = int64_t;

inline constexpr std::chrono::seconds kSessionLifetime = std::chrono::hours(24 * 7);
inline constexpr char kTokenRefusalMessage[] = "Session expired, please login again";

// A new token for `user`; the caller's transaction (if any) covers the insert.
Result<std::string> IssueToken(Database& db, UserId user, const ServerClock& clock);

// The token's user while the token is known and unexpired.
std::optional<UserId> Authenticate(Database& db, std::string_view token,
                                   const ServerClock& clock);

// Pushes the token's expiry to a full lifetime from now.
Status RenewToken(Database& db, std::string_view token, const ServerClock& clock);

// Ends every session of `user` (after a password reset).
Status RevokeTokens(Database& db, UserId user);
// Ends every session of `user` but the one of `kept_token` (after a password change).
Status RevokeOtherTokens(Database& db, UserId user, std::string_view kept_token);

// The shared refusal for a missing, unknown or expired token.
Reply TokenRefusal(ReplyShape shape);

// Reads the token from `token_field` and authenticates it; the error's message is
// kTokenRefusalMessage.
Result<UserId> RequireUser(const RequestContext& ctx, std::string_view token_field);

// Fills `out` with cryptographically random bytes (libsodium).
void RandomBytes(void* out, size_t size);
// A uniformly random number in [0, upper).
uint32_t RandomBelow(uint32_t upper);

}  // namespace server
