// The bets area's tables: one row per accepted bet request and one per bet line.
// A line is what gets settled: one number on one market-half (ghara lines also name
// the linked market-half and number). Money is integer paise.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> BetsMigrations();

}  // namespace server
