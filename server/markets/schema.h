// The catalog's tables: markets with their daily results, the game rules, the operator's
// payment details and the generated pictures served under /images/.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> MarketsMigrations();

}  // namespace server
