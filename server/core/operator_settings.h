// The operator's small key-value settings kept in the database (announcement line,
// contact numbers, payment details), read by the replies that show them.
//
//   Status s = SetSetting(db, "marquee", "Welcome!");
//   std::string text = GetSetting(db, "marquee").value_or("");
//
// Threads: the thread that owns the connection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

// nullopt when the key was never set or cannot be read.
std::optional<std::string> GetSetting(Database& db, std::string_view key);
Status SetSetting(Database& db, std::string_view key, std::string_view value);

}  // namespace server
