// The engine underneath Database and Statement: one connection of SQLite or of
// PostgreSQL and its prepared statements. Database picks the engine from the target it
// is opened on and keeps the API above this the same for both.
//
// Threads: one connection and its statements are used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/core/result.h"

namespace server {

enum class SqlEngine { kSqlite, kPostgres };

// Who else may write while a write transaction is open.
enum class WriteScope {
  // Nobody: every other write transaction waits (what SQLite always does).
  kExclusive,
  // Other kShared transactions may run alongside; each locks the rows it changes.
  kShared,
};

class SqlStatement {
 public:
  virtual ~SqlStatement() = default;

  // Indexes start at 1.
  virtual void BindInt(int index, int64_t value) = 0;
  virtual void BindDouble(int index, double value) = 0;
  virtual void BindText(int index, std::string_view value) = 0;
  virtual void BindNull(int index) = 0;

  virtual Result<bool> Step() = 0;
  virtual void Reset() = 0;

  virtual int ColumnCount() const = 0;
  virtual bool IsNull(int column) const = 0;
  virtual int64_t Int(int column) const = 0;
  virtual double Double(int column) const = 0;
  virtual std::string Text(int column) const = 0;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;

  virtual SqlEngine engine() const = 0;
  // A further connection to the same database.
  virtual Result<std::unique_ptr<SqlConnection>> OpenSibling() const = 0;

  // What the schema's SQL relies on that the engine lacks at first (run before the
  // migrations); empty when there is nothing.
  virtual std::string_view SchemaSupportSql() const = 0;

  virtual Status ExecuteScript(std::string_view sql) = 0;
  virtual Status BeginWrite(WriteScope scope) = 0;
  virtual Result<std::unique_ptr<SqlStatement>> Prepare(std::string_view sql) = 0;

  // 0 when it cannot be read; the statement that uses it then fails.
  virtual int64_t LastInsertId() = 0;
  virtual int Changes() const = 0;
};

// The message every storage failure shows; the detail goes to the log.
inline constexpr char kStorageBusy[] = "Server is busy, please try again";

}  // namespace server
