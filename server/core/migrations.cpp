/*
 * Creates the bookkeeping table first, then walks the list in order and gives each migration a
 * transaction of its own. The first failure ends the run, while migrations committed before it
 * stay applied and are skipped next time.
 */
#include "server/core/migrations.h"

#include <set>

#include "server/core/transaction.h"

namespace server {

Status ApplyMigrations(Database& db, const std::vector<Migration>& migrations) {
  {
    // Inside a write transaction, so that two processes starting at once on one
    // database do not both try to create it.
    Transaction tx(db);
    if (!tx.ok()) return tx.error();
    Status created = db.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS schema_migrations ("
        " id TEXT PRIMARY KEY, applied_at INTEGER NOT NULL DEFAULT (unixepoch()))");
    if (!created.ok()) return created;
    // On PostgreSQL this creates the nocase collation, which must exist before a migration's
    // schema can name it.
    if (!db.SchemaSupportSql().empty()) {
      if (Status s = db.ExecuteScript(db.SchemaSupportSql()); !s.ok()) return s;
    }
    if (Status s = tx.Commit(); !s.ok()) return s;
  }

  std::set<std::string> seen;
  for (const Migration& migration : migrations) {
    if (!seen.insert(migration.id).second) {
      return Error{"Duplicate migration id " + migration.id, ""};
    }
    Transaction tx(db);
    if (!tx.ok()) return tx.error();
    // Looked up inside the write transaction, so another process cannot apply the same id between
    // this check and the insert below.
    Result<std::optional<int64_t>> done =
        db.QueryInt("SELECT 1 FROM schema_migrations WHERE id = ?", migration.id);
    if (!done.ok()) return done.error();
    if (done->has_value()) continue;
    if (Status s = db.ExecuteScript(migration.sql); !s.ok()) {
      return Error{"Migration " + migration.id + " failed", s.error().detail};
    }
    Result<int> recorded = db.Run("INSERT INTO schema_migrations (id) VALUES (?)", migration.id);
    if (!recorded.ok()) return recorded.error();
    if (Status s = tx.Commit(); !s.ok()) return s;
  }
  return Status::Ok();
}

}  // namespace server
