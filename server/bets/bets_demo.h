// Demo content of the bets area: a few bets of the demo user on the past days, settled
// by the results the demo calendar holds for those days (pending where it holds none).
// The stakes are first credited to the deposit balance, so the demo wallet keeps the
// amount it was seeded with and the winnings show as winnings.
//
//   Status s = SeedBetsDemo(db, world);   // after the markets and their results
//
// Threads: the main thread, inside the seeding transaction.
#pragma once

#include "server/core/database.h"
#include "server/core/demo_world.h"
#include "server/core/result.h"

namespace server {

Status SeedBetsDemo(Database& db, const DemoWorld& world);

}  // namespace server
