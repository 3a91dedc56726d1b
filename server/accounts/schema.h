// The accounts' tables: users with their four balances in paise, the ledger of every
// balance change, one-time codes, sign-in attempt counters and
// the recent events that rate limits count.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> AccountsMigrations();

}  // namespace server
