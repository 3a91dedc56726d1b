// A write transaction guard: begins a write transaction on construction, rolls back on
// destruction unless Commit() succeeded. Holds the connection's in-process writer lock
// meanwhile. The scope says which other write transactions may run alongside.
//
//   Transaction tx(db);
//   if (!tx.ok()) return tx.error();  ...  if (Status s = tx.Commit(); !s.ok()) ...
//
// Threads: the thread that owns the connection.
#pragma once

#include <mutex>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

class Transaction {
 public:
  explicit Transaction(Database& db, WriteScope scope = WriteScope::kExclusive);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  bool ok() const { return begun_.ok(); }
  const Error& error() const { return begun_.error(); }

  Status Commit();

 private:
  Database& db_;
  std::unique_lock<std::mutex> lock_;
  Status begun_;
  bool open_ = false;
};

}  // namespace server
