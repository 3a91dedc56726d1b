// Every area's schema migrations in the fixed order the server applies them: core,
// accounts, markets, bets, payments, inbox.
//
//   Status s = ApplyMigrations(db, AllMigrations());
//
// Threads: any thread.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> AllMigrations();

}  // namespace server
