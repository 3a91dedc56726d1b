// SQLite underneath Database: one connection in WAL mode with synchronous=FULL, a busy
// timeout and foreign keys on, with its prepared statements kept for reuse.
//
//   Result<std::unique_ptr<SqlConnection>> db = OpenSqlite("matka.db");
//
// Threads: one thread at a time per connection.
#pragma once

#include <memory>
#include <string>

#include "server/core/result.h"
#include "server/core/sql_connection.h"

namespace server {

Result<std::unique_ptr<SqlConnection>> OpenSqlite(const std::string& path);

}  // namespace server
