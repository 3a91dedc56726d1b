#include "server/core/postgres_connection.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/core/postgres_dialect.h"

namespace server {
namespace {

// Type ids from PostgreSQL's catalogue, for the two types that need care.
constexpr Oid kBoolOid = 16;
constexpr Oid kByteaOid = 17;

// The advisory lock that orders write transactions across every process on the
// database; see BeginWrite.
constexpr char kBeginExclusive[] = "BEGIN; SELECT pg_advisory_xact_lock(7236);";
constexpr char kBeginShared[] = "BEGIN; SELECT pg_advisory_xact_lock_shared(7236);";

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

std::string ErrorText(PGconn* conn) {
  std::string text = PQerrorMessage(conn);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

bool Succeeded(const PGresult* result) {
  ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// A statement prepared on the server: its name there, and the types the server gave
// its parameters and columns.
struct Prepared {
  std::string name;
  std::vector<Oid> parameter_types;
  std::vector<Oid> column_types;
};

// The libpq connection, shared by the connection object and its statements so that a
// statement may outlive the Database it came from.
struct Session {
  ~Session() { PQfinish(conn); }

  // After the server restarts or the network drops, one reconnect is tried; the
  // statements prepared on the old connection are gone with it. Never inside a
  // transaction: its first part died with the old connection, and the rest must not
  // go on outside it.
  Status EnsureConnected() {
    if (PQstatus(conn) == CONNECTION_OK)
      return Status::Ok();
    if (in_transaction)
      return Error{kStorageBusy, "connection lost inside a transaction"};
    PQreset(conn);
    prepared.clear();
    if (PQstatus(conn) != CONNECTION_OK)
      return Error{kStorageBusy, "reconnect: " + ErrorText(conn)};
    return Status::Ok();
  }

  PGconn* conn = nullptr;
  std::string uri;
  int changes = 0;
  int next_name = 0;
  bool in_transaction = false;
  std::unordered_map<std::string, std::shared_ptr<const Prepared>> prepared;
};

class PostgresStatement : public SqlStatement {
 public:
  PostgresStatement(std::shared_ptr<Session> session,
                    std::shared_ptr<const Prepared> prepared,
                    std::string sql)
      : session_(std::move(session)),
        prepared_(std::move(prepared)),
        sql_(std::move(sql)),
        values_(prepared_->parameter_types.size()) {}

  void BindInt(int index, int64_t value) override { Set(index, std::to_string(value)); }
  void BindDouble(int index, double value) override {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    Set(index, text);
  }
  void BindText(int index, std::string_view value) override { Set(index, std::string(value)); }
  void BindNull(int index) override { Set(index, std::nullopt); }

  Result<bool> Step() override {
    if (!result_) {
      if (Status run = Execute(); !run.ok())
        return run.error();
    }
    ++row_;
    return row_ < PQntuples(result_.get());
  }

  void Reset() override {
    result_.reset();
    row_ = -1;
    for (auto& value : values_)
      value.reset();
  }

  int ColumnCount() const override { return static_cast<int>(prepared_->column_types.size()); }
  bool IsNull(int column) const override {
    return !HasCell(column) || PQgetisnull(result_.get(), row_, column);
  }
  int64_t Int(int column) const override {
    if (IsNull(column))
      return 0;
    const char* text = PQgetvalue(result_.get(), row_, column);
    if (TypeOf(column) == kBoolOid)
      return text[0] == 't' ? 1 : 0;
    return std::strtoll(text, nullptr, 10);
  }
  double Double(int column) const override {
    if (IsNull(column))
      return 0;
    return std::strtod(PQgetvalue(result_.get(), row_, column), nullptr);
  }
  std::string Text(int column) const override {
    if (IsNull(column))
      return std::string();
    const char* text = PQgetvalue(result_.get(), row_, column);
    if (TypeOf(column) != kByteaOid) {
      return std::string(text, static_cast<size_t>(PQgetlength(result_.get(), row_, column)));
    }
    size_t length = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
    if (bytes == nullptr)
      return std::string();
    std::string decoded(reinterpret_cast<const char*>(bytes), length);
    PQfreemem(bytes);
    return decoded;
  }

 private:
  void Set(int index, std::optional<std::string> value) {
    if (index >= 1 && static_cast<size_t>(index) <= values_.size()) {
      values_[static_cast<size_t>(index) - 1] = std::move(value);
    }
  }
  bool HasCell(int column) const {
    return result_ && row_ >= 0 && row_ < PQntuples(result_.get()) && column >= 0 &&
           column < PQnfields(result_.get());
  }
  Oid TypeOf(int column) const { return PQftype(result_.get(), column); }

  Status Execute() {
    if (Status connected = session_->EnsureConnected(); !connected.ok())
      return connected;
    const size_t count = values_.size();
    std::vector<const char*> values(count);
    std::vector<int> lengths(count);
    std::vector<int> formats(count);
    for (size_t i = 0; i < count; ++i) {
      if (!values_[i])
        continue;
      values[i] = values_[i]->data();
      lengths[i] = static_cast<int>(values_[i]->size());
      // Bytes go as they are (binary); everything else as text the server parses.
      formats[i] = prepared_->parameter_types[i] == kByteaOid ? 1 : 0;
    }
    result_.reset(PQexecPrepared(session_->conn, prepared_->name.c_str(), static_cast<int>(count),
                                 values.data(), lengths.data(), formats.data(), 0));
    row_ = -1;
    if (!Succeeded(result_.get())) {
      std::string detail = "step: " + ErrorText(session_->conn) + " [" + sql_ + "]";
      result_.reset();
      return Error{kStorageBusy, detail};
    }
    session_->changes = std::atoi(PQcmdTuples(result_.get()));
    return Status::Ok();
  }

  std::shared_ptr<Session> session_;
  std::shared_ptr<const Prepared> prepared_;
  std::string sql_;
  std::vector<std::optional<std::string>> values_;
  ResultPtr result_;
  int row_ = -1;
};

class PostgresConnection : public SqlConnection {
 public:
  explicit PostgresConnection(std::shared_ptr<Session> session) : session_(std::move(session)) {}

  SqlEngine engine() const override { return SqlEngine::kPostgres; }
  Result<std::unique_ptr<SqlConnection>> OpenSibling() const override {
    return OpenPostgres(session_->uri);
  }

  // SQLite's NOCASE collation: text that compares equal regardless of case.
  std::string_view SchemaSupportSql() const override {
    return "CREATE COLLATION IF NOT EXISTS nocase"
           " (provider = icu, locale = 'und-u-ks-level2', deterministic = false)";
  }

  Status ExecuteScript(std::string_view sql) override {
    Status status = Execute(sql);
    if (sql == "COMMIT" || sql == "ROLLBACK")
      session_->in_transaction = false;
    return status;
  }

  // Write transactions run at READ COMMITTED and take one advisory lock that every
  // process on this database shares. An exclusive transaction holds it alone, so
  // ordinary writes are ordered one after another as they are on SQLite and the code
  // written for that holds. Bets take it shared, so bets for different accounts commit
  // side by side, from any number of processes; each bet locks its user's row before
  // reading the balances (SELECT ... FOR UPDATE), so two bets on one account queue on
  // that row and the second sees what the first left. Row locks were chosen over
  // SERIALIZABLE with retry because a hot account would then abort and redo whole
  // groups of bets, while a lock only makes them wait their turn.
  Status BeginWrite(WriteScope scope) override {
    Status begun = Execute(scope == WriteScope::kShared ? kBeginShared : kBeginExclusive);
    session_->in_transaction = begun.ok();
    // A BEGIN whose lock failed leaves a doomed transaction open on the server.
    if (!begun.ok())
      ResultPtr(PQexec(session_->conn, "ROLLBACK"));
    return begun;
  }

  Result<std::unique_ptr<SqlStatement>> Prepare(std::string_view sql) override {
    if (Status connected = session_->EnsureConnected(); !connected.ok())
      return connected.error();
    std::string key(sql);
    auto found = session_->prepared.find(key);
    if (found == session_->prepared.end()) {
      Result<std::shared_ptr<const Prepared>> prepared = PrepareOnServer(key);
      if (!prepared.ok())
        return prepared.error();
      found = session_->prepared.emplace(key, std::move(*prepared)).first;
    }
    return std::unique_ptr<SqlStatement>(
        std::make_unique<PostgresStatement>(session_, found->second, std::move(key)));
  }

  int64_t LastInsertId() override {
    ResultPtr result(PQexec(session_->conn, "SELECT lastval()"));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) != 1)
      return 0;
    return std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
  }

  int Changes() const override { return session_->changes; }

 private:
  Status Execute(std::string_view sql) {
    if (Status connected = session_->EnsureConnected(); !connected.ok())
      return connected;
    std::string text = ToPostgresSql(sql);
    ResultPtr result(PQexec(session_->conn, text.c_str()));
    if (!Succeeded(result.get())) {
      return Error{kStorageBusy, "exec: " + ErrorText(session_->conn)};
    }
    // A COMMIT of a transaction that an error has already doomed reports ROLLBACK
    // rather than failing; it must not pass for a commit.
    if (sql == "COMMIT" && std::string_view(PQcmdStatus(result.get())) == "ROLLBACK") {
      return Error{kStorageBusy, "commit: the transaction had failed and was rolled back"};
    }
    return Status::Ok();
  }

  Result<std::shared_ptr<const Prepared>> PrepareOnServer(const std::string& sql) {
    auto prepared = std::make_shared<Prepared>();
    char name[24];
    std::snprintf(name, sizeof name, "s%d", session_->next_name++);
    prepared->name = name;
    std::string text = ToPostgresSql(sql);
    ResultPtr made(PQprepare(session_->conn, prepared->name.c_str(), text.c_str(), 0, nullptr));
    if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
      return Error{kStorageBusy, "prepare: " + ErrorText(session_->conn) + " [" + sql + "]"};
    }
    ResultPtr described(PQdescribePrepared(session_->conn, prepared->name.c_str()));
    if (PQresultStatus(described.get()) != PGRES_COMMAND_OK) {
      return Error{kStorageBusy, "describe: " + ErrorText(session_->conn) + " [" + sql + "]"};
    }
    for (int i = 0; i < PQnparams(described.get()); ++i) {
      prepared->parameter_types.push_back(PQparamtype(described.get(), i));
    }
    for (int i = 0; i < PQnfields(described.get()); ++i) {
      prepared->column_types.push_back(PQftype(described.get(), i));
    }
    return std::shared_ptr<const Prepared>(std::move(prepared));
  }

  std::shared_ptr<Session> session_;
};

void IgnoreNotice(void*, const char*) {}

}  // namespace

Result<std::unique_ptr<SqlConnection>> OpenPostgres(const std::string& uri) {
  auto session = std::make_shared<Session>();
  session->uri = uri;
  session->conn = PQconnectdb(uri.c_str());
  if (PQstatus(session->conn) != CONNECTION_OK) {
    // The URI may carry a password, so the detail names the failure only.
    return Error{kStorageBusy, "connect: " + ErrorText(session->conn)};
  }
  // Notices ("relation already exists, skipping") are not failures and not for stderr.
  PQsetNoticeProcessor(session->conn, IgnoreNotice, nullptr);
  return std::unique_ptr<SqlConnection>(std::make_unique<PostgresConnection>(std::move(session)));
}

}  // namespace server
