/*
 * Supplies the migration that creates the session and operator settings tables. Session rows refer
 * to users(id), which this script does not create, and go when their user is deleted.
 */
#include "server/core/schema.h"

namespace server {

std::vector<Migration> CoreMigrations() {
  return {
      {"core-001",
       "CREATE TABLE sessions ("
       " token_hash TEXT PRIMARY KEY,"
       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
       " created_at INTEGER NOT NULL,"
       " expires_at INTEGER NOT NULL);"
       "CREATE INDEX sessions_by_user ON sessions(user_id);"
       "CREATE TABLE operator_settings ("
       " key TEXT PRIMARY KEY,"
       " value TEXT NOT NULL);"},
  };
}

}  // namespace server
