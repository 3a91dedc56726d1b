// One connection to the server's database: a SQLite file (the embedded default) or a
// PostgreSQL database named by a libpq URI ("postgresql://..."). SQL is always fixed
// text in SQLite's dialect with "?" parameters; the PostgreSQL engine translates it.
// Every outside value goes in as a bound parameter.
//
//   auto db = Database::Open("matka.db");
//   auto rows = (*db)->Query("SELECT id FROM users WHERE mobile = ?", mobile);
//
// Prepared statements are kept per connection and reused, so a hot request does not
// compile its SQL again each time.
//
// Threads: one connection is used by one thread at a time. SQLite connections opened
// with OpenSibling() share a writer lock so that in-process writers queue on a mutex
// instead of spinning in SQLite's busy handler; PostgreSQL queues writers itself.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/result.h"
#include "server/core/sql_connection.h"

namespace server {

// One prepared statement. Bind() indexes start at 1, as in SQLite.
class Statement {
 public:
  explicit Statement(std::unique_ptr<SqlStatement> impl) : impl_(std::move(impl)) {}

  void Bind(int index, int64_t value);
  void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
  void Bind(int index, double value);
  void Bind(int index, std::string_view value);
  void Bind(int index, const std::string& value) { Bind(index, std::string_view(value)); }
  void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }
  void Bind(int index, std::nullptr_t);
  template <typename T>
  void Bind(int index, const std::optional<T>& value) {
    if (value) Bind(index, *value); else Bind(index, nullptr);
  }

  template <typename... Args>
  void BindAll(const Args&... args) {
    int index = 1;
    (Bind(index++, args), ...);
  }

  // Advances to the next row: true while there is one, false at the end.
  Result<bool> Step();
  // Runs to completion, ignoring rows.
  Status Run();
  void Reset();

  int ColumnCount() const;
  bool IsNull(int column) const;
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;

 private:
  std::unique_ptr<SqlStatement> impl_;
};

class Database {
 public:
  // `target` is a file path, or a libpq URI for PostgreSQL.
  static Result<std::unique_ptr<Database>> Open(const std::string& target);
  static bool IsPostgresTarget(std::string_view target);
  // A further connection to the same database that shares this one's writer lock.
  Result<std::unique_ptr<Database>> OpenSibling() const;

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  SqlEngine engine() const { return impl_->engine(); }

  std::string_view SchemaSupportSql() const { return impl_->SchemaSupportSql(); }

  // Fixed SQL only (schema, pragmas): may hold several statements, binds nothing.
  Status ExecuteScript(std::string_view sql) { return impl_->ExecuteScript(sql); }
  // Opens a write transaction; Transaction is the way to call it.
  Status BeginWrite(WriteScope scope) { return impl_->BeginWrite(scope); }

  Result<Statement> Prepare(std::string_view sql);

  // Prepares, binds the arguments in order and runs; returns the rows changed.
  template <typename... Args>
  Result<int> Run(std::string_view sql, const Args&... args) {
    Result<Statement> stmt = Prepare(sql);
    if (!stmt.ok()) return stmt.error();
    stmt->BindAll(args...);
    Status status = stmt->Run();
    if (!status.ok()) return status.error();
    return Changes();
  }

  // Prepares and binds; the caller steps through the rows.
  template <typename... Args>
  Result<Statement> Query(std::string_view sql, const Args&... args) {
    Result<Statement> stmt = Prepare(sql);
    if (stmt.ok()) stmt->BindAll(args...);
    return stmt;
  }

  // The first column of the first row, or nullopt when there is no row.
  template <typename... Args>
  Result<std::optional<int64_t>> QueryInt(std::string_view sql, const Args&... args) {
    Result<Statement> stmt = Query(sql, args...);
    if (!stmt.ok()) return stmt.error();
    Result<bool> row = stmt->Step();
    if (!row.ok()) return row.error();
    if (!*row || stmt->IsNull(0)) return std::optional<int64_t>();
    return std::optional<int64_t>(stmt->Int(0));
  }

  // Runs an INSERT into a table keyed by `id` and returns the new row's id. SQLite
  // reads it from the connection; PostgreSQL sends it back with the insert, which
  // saves asking for it in a round trip of its own.
  template <typename... Args>
  Result<int64_t> Insert(std::string_view sql, const Args&... args) {
    if (engine() == SqlEngine::kSqlite) {
      Result<int> inserted = Run(sql, args...);
      if (!inserted.ok()) return inserted.error();
      return LastInsertId();
    }
    Result<std::optional<int64_t>> id = QueryInt(std::string(sql) + " RETURNING id", args...);
    if (!id.ok()) return id.error();
    if (!id->has_value()) return Error{kStorageBusy, "insert returned no id"};
    return **id;
  }

  int64_t LastInsertId() { return impl_->LastInsertId(); }
  int Changes() const { return impl_->Changes(); }
  const std::string& path() const { return path_; }

  // Held by Transaction for the length of a write transaction.
  std::mutex& writer_lock() const { return *writer_lock_; }

 private:
  Database(std::unique_ptr<SqlConnection> impl, std::string path,
           std::shared_ptr<std::mutex> writer_lock)
      : impl_(std::move(impl)), path_(std::move(path)), writer_lock_(std::move(writer_lock)) {}

  std::unique_ptr<SqlConnection> impl_;
  std::string path_;
  std::shared_ptr<std::mutex> writer_lock_;
};

}  // namespace server
