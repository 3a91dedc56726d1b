// A fixed set of connections to one database file, leased one per request so that
// each handler has a connection of its own for the length of the request.
//
//   auto pool = DatabasePool::Open("matka.db", 16);
//   DatabasePool::Lease db = (*pool)->Acquire();  db->Run(...);
//
// Threads: Acquire() from any thread; it waits while every connection is leased.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server {

class DatabasePool {
 public:
  class Lease {
   public:
    Lease(DatabasePool& pool, std::unique_ptr<Database> db) : pool_(&pool), db_(std::move(db)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    Database& operator*() { return *db_; }
    Database* operator->() { return db_.get(); }

   private:
    DatabasePool* pool_;
    std::unique_ptr<Database> db_;
  };

  static Result<std::unique_ptr<DatabasePool>> Open(const std::string& path, size_t size);

  // How many connections a serving pool opens on `target`, and so how many requests it
  // answers at once. A bet holds its connection while it waits for its group's commit,
  // so on SQLite, where a connection costs a file handle and a page cache, the pool is
  // large enough for many clients to share one commit. On PostgreSQL each connection is
  // a server process, and several of our processes may share one database.
  static size_t ServingSize(std::string_view target);

  Lease Acquire();

 private:
  DatabasePool() = default;
  void Release(std::unique_ptr<Database> db);

  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace server
