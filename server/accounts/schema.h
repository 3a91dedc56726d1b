// The accounts' tables: users with their four balances in paise, the ledger of every
// balance change, one-time codes and sign-in attempt counters.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> AccountsMigrations();

}  // namespace server
