// The demo world's catalog: twelve markets spread around the server's current time
// (closed, half open and open ones, three of them more than an hour ahead), four weeks of
// past results, the game rules and the payment details with their QR code.
//
//   Status s = SeedMarketsDemo(db, world);  // on an empty database, before listening
//
// Threads: the main thread, once, before the server listens.
#pragma once

#include "server/core/database.h"
#include "server/core/demo_world.h"
#include "server/core/result.h"

namespace server {

// The demo user's special range (the sign-in record's "start" and "end"): list positions,
// which equal market ids. All three markets open more than an hour after start-up.
inline constexpr int kDemoSpecialRangeStart = 10;
inline constexpr int kDemoSpecialRangeEnd = 12;

Status SeedMarketsDemo(Database& db, const DemoWorld& world);

}  // namespace server
