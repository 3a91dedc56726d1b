/*
 * Puts one interface over SQLite and PostgreSQL: the target string picks the engine when a
 * database is opened, and statements then forward each call to that engine's implementation.
 * Errors from opening and preparing are passed on unchanged.
 */
#include "server/core/database.h"

#include "server/core/postgres_connection.h"
#include "server/core/sqlite_connection.h"

namespace server {

void Statement::Bind(int index, int64_t value) { impl_->BindInt(index, value); }

void Statement::Bind(int index, double value) { impl_->BindDouble(index, value); }

void Statement::Bind(int index, std::string_view value) { impl_->BindText(index, value); }

void Statement::Bind(int index, std::nullptr_t) { impl_->BindNull(index); }

Result<bool> Statement::Step() { return impl_->Step(); }

// Steps until no row is left and discards the rows, so a statement that returns rows still runs to
// its end.
Status Statement::Run() {
  for (;;) {
    Result<bool> row = Step();
    if (!row.ok()) return row.error();
    if (!*row) return Status::Ok();
  }
}

void Statement::Reset() { impl_->Reset(); }

int Statement::ColumnCount() const { return impl_->ColumnCount(); }

bool Statement::IsNull(int column) const { return impl_->IsNull(column); }

int64_t Statement::Int(int column) const { return impl_->Int(column); }

double Statement::Double(int column) const { return impl_->Double(column); }

std::string Statement::Text(int column) const { return impl_->Text(column); }

Database::~Database() = default;

// The prefix match is case-sensitive, and a target with neither prefix is opened by SQLite.
bool Database::IsPostgresTarget(std::string_view target) {
  return target.starts_with("postgresql://") || target.starts_with("postgres://");
}

// Each call makes a new writer lock. Two Open calls on one SQLite file therefore do not queue
// behind each other; connections that should share the lock come from OpenSibling.
Result<std::unique_ptr<Database>> Database::Open(const std::string& target) {
  Result<std::unique_ptr<SqlConnection>> impl =
      IsPostgresTarget(target) ? OpenPostgres(target) : OpenSqlite(target);
  if (!impl.ok()) return impl.error();
  return std::unique_ptr<Database>(
      new Database(std::move(*impl), target, std::make_shared<std::mutex>()));
}

Result<std::unique_ptr<Database>> Database::OpenSibling() const {
  Result<std::unique_ptr<SqlConnection>> impl = impl_->OpenSibling();
  if (!impl.ok()) return impl.error();
  // PostgreSQL queues writers itself, across processes as well as threads; only SQLite's
  // single writer is worth queueing for in-process.
  std::shared_ptr<std::mutex> lock =
      engine() == SqlEngine::kSqlite ? writer_lock_ : std::make_shared<std::mutex>();
  // The shared_ptr keeps the lock alive while a sibling still holds it, even after the first
  // Database is gone.
  return std::unique_ptr<Database>(new Database(std::move(*impl), path_, std::move(lock)));
}

Result<Statement> Database::Prepare(std::string_view sql) {
  Result<std::unique_ptr<SqlStatement>> stmt = impl_->Prepare(sql);
  if (!stmt.ok()) return stmt.error();
  return Statement(std::move(*stmt));
}

}  // namespace server
