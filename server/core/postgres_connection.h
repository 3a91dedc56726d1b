// PostgreSQL underneath Database, through libpq: one connection, named by a libpq URI,
// with every statement prepared once on the server and executed by name after that.
// Statements run in the server's SQLite dialect, translated on the way in.
//
//   Result<std::unique_ptr<SqlConnection>> db = OpenPostgres("postgresql:///matka?host=/run/pg");
//
// Threads: one thread at a time per connection.
#pragma once

#include <memory>
#include <string>

#include "server/core/result.h"
#include "server/core/sql_connection.h"

namespace server {

Result<std::unique_ptr<SqlConnection>> OpenPostgres(const std::string& uri);

}  // namespace server
