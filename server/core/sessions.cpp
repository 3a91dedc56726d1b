/*
 * Issues, checks, renews and revokes session tokens. A token is 32 random bytes written as 64
 * lowercase hex digits; the table holds only a hash of that text, so lookups by token hash what
 * the client presents. RequireUser takes the token from the request's form and lets Authenticate
 * find its user. Times come from the ServerClock passed in, so advancing that clock also ages
 * sessions.
 */
#include "server/core/sessions.h"

#include <sodium.h>

#include <array>

namespace server {
namespace {

constexpr size_t kTokenBytes = 32;

// The local static runs sodium_init once, even when first calls race; both random functions come
// through here before drawing.
void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  (void)ready;
}

std::string Hex(const unsigned char* bytes, size_t size) {
  // sodium_bin2hex also writes a terminating zero, so the buffer has one extra character that is
  // removed afterwards.
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

// Turns away malformed text before any hashing or query. Uppercase digits are refused because Hex
// writes lowercase.
bool LooksLikeToken(std::string_view token) {
  if (token.size() != kTokenBytes * 2) return false;
  for (char c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Hashes the hex text, not the raw bytes, and without a key. Changing the input form or digest
// size would leave stored sessions unmatched.
std::string HashToken(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                     0);
  return Hex(digest.data(), digest.size());
}

int64_t ExpiryFromNow(const ServerClock& clock) {
  return clock.NowUnixSeconds() + kSessionLifetime.count();
}

}  // namespace

void RandomBytes(void* out, size_t size) {
  EnsureSodium();
  randombytes_buf(out, size);
}

// randombytes_uniform avoids the bias that a plain remainder would give toward low numbers.
uint32_t RandomBelow(uint32_t upper) {
  EnsureSodium();
  return randombytes_uniform(upper);
}

Result<std::string> IssueToken(Database& db, UserId user, const ServerClock& clock) {
  std::array<unsigned char, kTokenBytes> bytes{};
  RandomBytes(bytes.data(), bytes.size());
  std::string token = Hex(bytes.data(), bytes.size());
  // The user's expired sessions go as a new one comes, so the table stays small.
  Result<int> pruned = db.Run("DELETE FROM sessions WHERE user_id = ? AND expires_at <= ?", user,
                              clock.NowUnixSeconds());
  // A failed cleanup ends the call before any token is stored.
  if (!pruned.ok()) return pruned.error();
  Result<int> inserted = db.Run(
      "INSERT INTO sessions (token_hash, user_id, created_at, expires_at) VALUES (?, ?, ?, ?)",
      HashToken(token), user, clock.NowUnixSeconds(), ExpiryFromNow(clock));
  if (!inserted.ok()) return inserted.error();
  return token;
}

std::optional<UserId> Authenticate(Database& db, std::string_view token,
                                   const ServerClock& clock) {
  if (!LooksLikeToken(token)) return std::nullopt;
  // A session is over at the very second of expires_at, which agrees with the <= in IssueToken's
  // cleanup.
  Result<std::optional<int64_t>> user =
      db.QueryInt("SELECT user_id FROM sessions WHERE token_hash = ? AND expires_at > ?",
                  HashToken(token), clock.NowUnixSeconds());
  // A failed query gives the same empty result as an unknown or expired token.
  if (!user.ok() || !user->has_value()) return std::nullopt;
  return **user;
}

Status RenewToken(Database& db, std::string_view token, const ServerClock& clock) {
  if (!LooksLikeToken(token)) return Error{kTokenRefusalMessage, ""};
  Result<int> changed = db.Run("UPDATE sessions SET expires_at = ? WHERE token_hash = ?",
                               ExpiryFromNow(clock), HashToken(token));
  if (!changed.ok()) return changed.error();
  return Status::Ok();
}

Status RevokeTokens(Database& db, UserId user) {
  Result<int> deleted = db.Run("DELETE FROM sessions WHERE user_id = ?", user);
  if (!deleted.ok()) return deleted.error();
  return Status::Ok();
}

// Takes the token itself, not its hash; a token that matches none of the user's rows leaves no
// session standing.
Status RevokeOtherTokens(Database& db, UserId user, std::string_view kept_token) {
  Result<int> deleted = db.Run("DELETE FROM sessions WHERE user_id = ? AND token_hash <> ?",
                               user, HashToken(kept_token));
  if (!deleted.ok()) return deleted.error();
  return Status::Ok();
}

Reply TokenRefusal(ReplyShape shape) { return Refusal(shape, kTokenRefusalMessage); }

Result<UserId> RequireUser(const RequestContext& ctx, std::string_view token_field) {
  Result<std::string> token = ctx.form.Text(token_field, kTokenBytes * 2);
  if (token.ok()) {
    if (std::optional<UserId> user = Authenticate(ctx.db, *token, ctx.clock)) return *user;
  }
  // A form error and a failed authentication end in the same message, so the reply does not tell
  // them apart.
  return Error{kTokenRefusalMessage, ""};
}

}  // namespace server
