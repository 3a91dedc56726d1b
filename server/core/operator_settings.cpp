/*
 * Looks up and stores one value per key in operator_settings; a failed read looks like an unset
 * key, but a failed write is reported.
 */
#include "server/core/operator_settings.h"

namespace server {

std::optional<std::string> GetSetting(Database& db, std::string_view key) {
  Result<Statement> stmt = db.Query("SELECT value FROM operator_settings WHERE key = ?", key);
  if (!stmt.ok()) return std::nullopt;
  Result<bool> row = stmt->Step();
  if (!row.ok() || !*row) return std::nullopt;
  return stmt->Text(0);
}

Status SetSetting(Database& db, std::string_view key, std::string_view value) {
  // One statement inserts or replaces, so no separate existence check is needed.
  Result<int> done = db.Run(
      "INSERT INTO operator_settings (key, value) VALUES (?, ?)"
      " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
      key, value);
  if (!done.ok()) return done.error();
  return Status::Ok();
}

}  // namespace server
