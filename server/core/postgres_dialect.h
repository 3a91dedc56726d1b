// Turns the server's SQL, written in SQLite's dialect, into PostgreSQL's: "?" and "?N"
// parameters become "$N", and the few schema words that differ are replaced (INTEGER
// is 64-bit, an INTEGER PRIMARY KEY numbers itself, BLOB is BYTEA, GLOB patterns become
// SIMILAR TO patterns, WITHOUT ROWID has no meaning, unixepoch() is computed).
// String literals, quoted names and comments pass through untouched.
//
//   ToPostgresSql("SELECT id FROM t WHERE a = ? AND b = ?")  // "... a = $1 AND b = $2"
//
// Threads: any thread.
#pragma once

#include <string>
#include <string_view>

namespace server {

std::string ToPostgresSql(std::string_view sql);

}  // namespace server
