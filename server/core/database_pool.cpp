/*
 * Keeps a set of open connections and lends each to one holder at a time. Acquire() moves a
 * connection out of `idle_` into a Lease, and the Lease's destructor hands it back through
 * Release(), which wakes one waiter. A lease must therefore end before its pool does.
 */
#include "server/core/database_pool.h"

namespace server {
namespace {

constexpr size_t kSqliteServingSize = 64;
constexpr size_t kPostgresServingSize = 32;

}  // namespace

size_t DatabasePool::ServingSize(std::string_view target) {
  return Database::IsPostgresTarget(target) ? kPostgresServingSize : kSqliteServingSize;
}

DatabasePool::Lease::~Lease() {
  // A moved-from lease holds null here, so its connection is returned only once.
  if (db_) pool_->Release(std::move(db_));
}

Result<std::unique_ptr<DatabasePool>> DatabasePool::Open(const std::string& path, size_t size) {
  std::unique_ptr<DatabasePool> pool(new DatabasePool());
  Result<std::unique_ptr<Database>> first = Database::Open(path);
  if (!first.ok()) return first.error();
  // Counts from 1 because `first` is already open; a size of 0 still gives one connection.
  for (size_t i = 1; i < size; ++i) {
    Result<std::unique_ptr<Database>> sibling = (*first)->OpenSibling();
    if (!sibling.ok()) return sibling.error();
    pool->idle_.push_back(std::move(*sibling));
  }
  pool->idle_.push_back(std::move(*first));
  return pool;
}

DatabasePool::Lease DatabasePool::Acquire() {
  std::unique_lock<std::mutex> lock(mutex_);
  available_.wait(lock, [this] { return !idle_.empty(); });
  std::unique_ptr<Database> db = std::move(idle_.back());
  idle_.pop_back();
  return Lease(*this, std::move(db));
}

void DatabasePool::Release(std::unique_ptr<Database> db) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    idle_.push_back(std::move(db));
  }
  available_.notify_one();
}

}  // namespace server
