#include "server/core/sqlite_connection.h"

#include <sqlite3.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 10000;
// Row locks are what the other engine needs; a SQLite write transaction already holds
// the whole database, so the clause is dropped.
constexpr std::string_view kForUpdate = " FOR UPDATE";

Error SqliteError(sqlite3* db, std::string_view what) {
  return Error{kStorageBusy,
               std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no connection")};
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A connection's prepared statements by their SQL text, each compiled once and reused.
// A statement in use is marked busy, and a second use of the same SQL meanwhile gets a
// statement of its own, finalized when done. Statements hold the cache weakly, so one
// that outlives its connection is simply finalized.
struct StatementCache {
  struct Entry {
    sqlite3_stmt* stmt;
    bool busy;
  };
  ~StatementCache() {
    for (auto& [sql, entry] : entries) {
      if (!entry.busy)
        sqlite3_finalize(entry.stmt);
    }
  }

  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> entries;
};

class SqliteStatement : public SqlStatement {
 public:
  // `entry` is the statement's place in `cache`, or null for one used only once.
  SqliteStatement(sqlite3* db,
                  sqlite3_stmt* stmt,
                  StatementCache::Entry* entry,
                  std::weak_ptr<StatementCache> cache)
      : db_(db), stmt_(stmt), entry_(entry), cache_(std::move(cache)) {}
  ~SqliteStatement() override {
    std::shared_ptr<StatementCache> cache = entry_ ? cache_.lock() : nullptr;
    if (cache) {
      Reset();
      entry_->busy = false;
    } else {
      sqlite3_finalize(stmt_);
    }
  }

  void BindInt(int index, int64_t value) override { sqlite3_bind_int64(stmt_, index, value); }
  void BindDouble(int index, double value) override { sqlite3_bind_double(stmt_, index, value); }
  void BindText(int index, std::string_view value) override {
    sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void BindNull(int index) override { sqlite3_bind_null(stmt_, index); }

  Result<bool> Step() override {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
      return true;
    if (rc == SQLITE_DONE)
      return false;
    std::string detail =
        std::string("step: ") + sqlite3_errmsg(db_) + " [" + sqlite3_sql(stmt_) + "]";
    return Error{kStorageBusy, detail};
  }
  void Reset() override {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

  int ColumnCount() const override { return sqlite3_column_count(stmt_); }
  bool IsNull(int column) const override {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
  }
  int64_t Int(int column) const override { return sqlite3_column_int64(stmt_, column); }
  double Double(int column) const override { return sqlite3_column_double(stmt_, column); }
  std::string Text(int column) const override {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr)
      return std::string();
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_;
  StatementCache::Entry* entry_;
  std::weak_ptr<StatementCache> cache_;
};

class SqliteConnection : public SqlConnection {
 public:
  SqliteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  ~SqliteConnection() override {
    statements_.reset();
    // Statements still open elsewhere keep the connection as a zombie until they finish.
    sqlite3_close_v2(db_);
  }

  SqlEngine engine() const override { return SqlEngine::kSqlite; }
  Result<std::unique_ptr<SqlConnection>> OpenSibling() const override { return OpenSqlite(path_); }

  std::string_view SchemaSupportSql() const override { return {}; }

  Status ExecuteScript(std::string_view sql) override {
    std::string text(sql);
    char* message = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      Error error{kStorageBusy, std::string("exec: ") + (message ? message : sqlite3_errmsg(db_))};
      sqlite3_free(message);
      return error;
    }
    return Status::Ok();
  }

  // SQLite has one writer at a time whatever the scope.
  Status BeginWrite(WriteScope) override { return ExecuteScript("BEGIN IMMEDIATE"); }

  Result<std::unique_ptr<SqlStatement>> Prepare(std::string_view sql) override {
    auto cached = statements_->entries.find(sql);
    if (cached != statements_->entries.end() && !cached->second.busy) {
      cached->second.busy = true;
      return Wrap(cached->second.stmt, &cached->second);
    }
    std::string_view text = sql;
    if (text.ends_with(kForUpdate))
      text.remove_suffix(kForUpdate.size());
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, text.data(), static_cast<int>(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(stmt);
      return SqliteError(db_, "prepare [" + std::string(sql) + "]");
    }
    if (cached != statements_->entries.end())
      return Wrap(stmt, nullptr);
    auto added = statements_->entries.emplace(std::string(sql), StatementCache::Entry{stmt, true});
    return Wrap(stmt, &added.first->second);
  }

  int64_t LastInsertId() override { return sqlite3_last_insert_rowid(db_); }
  int Changes() const override { return sqlite3_changes(db_); }

 private:
  std::unique_ptr<SqlStatement> Wrap(sqlite3_stmt* stmt, StatementCache::Entry* entry) {
    return std::make_unique<SqliteStatement>(db_, stmt, entry, statements_);
  }

  sqlite3* db_;
  std::string path_;
  std::shared_ptr<StatementCache> statements_ = std::make_shared<StatementCache>();
};

}  // namespace

Result<std::unique_ptr<SqlConnection>> OpenSqlite(const std::string& path) {
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    Error error = SqliteError(raw, "open " + path);
    sqlite3_close_v2(raw);
    return error;
  }
  auto db = std::make_unique<SqliteConnection>(raw, path);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Money lives here: every commit must be on disk before its reply goes out.
  Status status = db->ExecuteScript(
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  if (!status.ok())
    return status.error();
  return std::unique_ptr<SqlConnection>(std::move(db));
}

}  // namespace server
