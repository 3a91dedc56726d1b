#include "server/core/database.h"

#include <sqlite3.h>


namespace server {
namespace {

constexpr int kBusyTimeoutMs = 10000;

Error SqliteError(sqlite3* db, std::string_view what) {
  return Error{"Server is busy, please try again",
               std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no connection")};
}

}  // namespace

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), cache_(std::move(other.cache_)) {
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    Release();
    db_ = other.db_;
    stmt_ = other.stmt_;
    cache_ = std::move(other.cache_);
    other.stmt_ = nullptr;
  }
  return *this;
}

Statement::~Statement() { Release(); }

void Statement::Release() {
  if (stmt_ == nullptr) return;
  if (std::shared_ptr<StatementCache> cache = cache_.lock()) {
    cache->Recycle(stmt_);
  } else {
    sqlite3_finalize(stmt_);
  }
  stmt_ = nullptr;
}

void Statement::Bind(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void Statement::Bind(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

void Statement::Bind(int index, std::string_view value) {
  sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                      SQLITE_UTF8);
}

void Statement::Bind(int index, std::nullptr_t) { sqlite3_bind_null(stmt_, index); }

Result<bool> Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return LastError("step");
}

Status Statement::Run() {
  for (;;) {
    Result<bool> row = Step();
    if (!row.ok()) return row.error();
    if (!*row) return Status::Ok();
  }
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::Double(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

Error Statement::LastError(std::string_view what) const {
  std::string detail = std::string(what) + ": " + sqlite3_errmsg(db_);
  if (const char* sql = sqlite3_sql(stmt_)) detail += " [" + std::string(sql) + "]";
  return Error{"Server is busy, please try again", detail};
}

Database::Database(sqlite3* db, std::string path, std::shared_ptr<std::mutex> writer_lock)
    : db_(db), path_(std::move(path)), writer_lock_(std::move(writer_lock)) {}

StatementCache::~StatementCache() {
  for (auto& [sql, stmt] : idle) sqlite3_finalize(stmt);
}

void StatementCache::Recycle(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // A second copy of the same SQL (two open at once) is simply dropped.
  if (!idle.emplace(sqlite3_sql(stmt), stmt).second) sqlite3_finalize(stmt);
}

Database::~Database() {
  statements_.reset();
  // Statements still open elsewhere keep the connection as a zombie until they finish.
  sqlite3_close_v2(db_);
}

Result<std::unique_ptr<Database>> Database::Open(const std::string& path) {
  return OpenWithLock(path, std::make_shared<std::mutex>());
}

Result<std::unique_ptr<Database>> Database::OpenSibling() const {
  return OpenWithLock(path_, writer_lock_);
}

Result<std::unique_ptr<Database>> Database::OpenWithLock(const std::string& path,
                                                         std::shared_ptr<std::mutex> lock) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    Error error = SqliteError(raw, "open " + path);
    sqlite3_close_v2(raw);
    return error;
  }
  std::unique_ptr<Database> db(new Database(raw, path, std::move(lock)));
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Money lives here: every commit must be on disk before its reply goes out.
  Status status = db->ExecuteScript(
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  if (!status.ok()) return status.error();
  return db;
}

Status Database::ExecuteScript(std::string_view sql) {
  std::string text(sql);
  char* message = nullptr;
  int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    Error error{"Server is busy, please try again",
                std::string("exec: ") + (message ? message : sqlite3_errmsg(db_))};
    sqlite3_free(message);
    return error;
  }
  return Status::Ok();
}

Result<Statement> Database::Prepare(std::string_view sql) {
  auto idle = statements_->idle.find(std::string(sql));
  if (idle != statements_->idle.end()) {
    sqlite3_stmt* stmt = idle->second;
    statements_->idle.erase(idle);
    return Statement(db_, stmt, statements_);
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return SqliteError(db_, "prepare [" + std::string(sql) + "]");
  }
  return Statement(db_, stmt, statements_);
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

}  // namespace server
