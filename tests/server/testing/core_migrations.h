// The schema every test server needs before its own area's: the accounts' tables first,
// since the core's sessions refer to the users table (PostgreSQL checks that at once).
#pragma once

#include <utility>
#include <vector>

#include "server/accounts/schema.h"
#include "server/core/migrations.h"
#include "server/core/schema.h"

namespace server {

inline std::vector<Migration> CoreAndAccountsMigrations() {
  std::vector<Migration> all = AccountsMigrations();
  for (Migration& m : CoreMigrations()) all.push_back(std::move(m));
  return all;
}

}  // namespace server
