// Schema migrations: each area lists its own, in order, with ids like "markets-001".
// ApplyMigrations runs every id not yet recorded in `schema_migrations`, each in its
// own transaction together with its record, so a crash never leaves half a migration.
//
//   std::vector<Migration> all = CoreMigrations();  // then each area's, in app order
//   Status s = ApplyMigrations(db, all);
//
// Threads: the thread that owns the connection.
#pragma once

#include <string>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

struct Migration {
  std::string id;
  std::string sql;
};

Status ApplyMigrations(Database& db, const std::vector<Migration>& migrations);

}  // namespace server
