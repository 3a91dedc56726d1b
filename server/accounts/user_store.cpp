/*
 * Creates users and reads or updates single fields of their rows. A missing password is stored as
 * NULL and read back as an empty string, so callers test for emptiness alone. Reading a field of
 * an unknown id is an error, whereas looking up an unknown mobile number gives an empty optional.
 */
#include "server/accounts/user_store.h"

namespace server {

// Only the bare ten digits pass: a country prefix, spaces or dashes fail on length or on the digit
// test.
bool IsMobileNumber(std::string_view text) {
  if (text.size() != 10) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

Result<UserId> CreateUser(Database& db, const NewUser& user, int64_t now_unix) {
  // An empty hash is bound as an empty optional, so the column holds NULL.
  Result<int64_t> inserted = db.Insert(
      "INSERT INTO users (mobile, name, password_hash, is_guest, referred_by, push_key,"
      " created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
      user.mobile, user.name,
      user.password_hash.empty() ? std::optional<std::string>() : user.password_hash,
      user.guest ? 1 : 0, user.referred_by, user.push_key, now_unix);
  if (!inserted.ok()) return inserted.error();
  // The promocode is derived from the new id, so it needs a second write after the insert: id 7
  // gets "MK1007". Distinct ids give distinct codes. A caller that wants both writes or neither
  // must hold a transaction around this call.
  const UserId id = *inserted;
  // The user's own code to pass on to friends.
  Result<int> coded =
      db.Run("UPDATE users SET promocode = ? WHERE id = ?", "MK" + std::to_string(1000 + id), id);
  if (!coded.ok()) return coded.error();
  return id;
}

Result<std::optional<UserId>> FindUserByMobile(Database& db, std::string_view mobile) {
  return db.QueryInt("SELECT id FROM users WHERE mobile = ?", mobile);
}

namespace {

// Expects `sql` to select one text column and to have one placeholder, for the user id.
Result<std::string> TextColumn(Database& db, const char* sql, UserId user) {
  Result<Statement> stmt = db.Query(sql, user);
  if (!stmt.ok()) return stmt.error();
  Result<bool> row = stmt->Step();
  if (!row.ok()) return row.error();
  if (!*row) return Error{"Account not found", ""};
  return stmt->Text(0);
}

}  // namespace

Result<std::string> MobileOf(Database& db, UserId user) {
  return TextColumn(db, "SELECT mobile FROM users WHERE id = ?", user);
}

Result<std::string> PasswordHashOf(Database& db, UserId user) {
  // The coalesce turns the NULL of a user without a password into an empty string before it is
  // read as text.
  return TextColumn(db, "SELECT coalesce(password_hash, '') FROM users WHERE id = ?", user);
}

Status SetPasswordHash(Database& db, UserId user, std::string_view hash) {
  Result<int> done = db.Run("UPDATE users SET password_hash = ? WHERE id = ?", hash, user);
  if (!done.ok()) return done.error();
  return Status::Ok();
}

}  // namespace server
