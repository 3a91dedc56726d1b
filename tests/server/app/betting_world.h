// A database for the tests that run the real program: every migration, three markets
// around the test clock (market 3's open half takes bets at kTestNow) and one user
// with a funded deposit balance and a session token.
//
//   BettingWorld world = MakeBettingWorld(folder, Rupees(1000));
//   SpawnedServer server({"serve", "--db", world.db, "--images", world.images, ...});
//
// Threads: the test's thread.
#pragma once

#include <filesystem>
#include <string>

#include "server/core/database.h"
#include "server/core/money.h"
#include "server/core/sessions.h"

namespace server {

struct BettingWorld {
  std::string db;  // a file or a PostgreSQL URI, as the storage under test
  std::string images;
  UserId user = 0;
  std::string token;
};

BettingWorld MakeBettingWorld(const std::filesystem::path& folder, Paise deposit);

// The form of a 10-rupee single-panna bet on market 3's open half.
std::string TenRupeeBetBody(const std::string& token);

// Every balance of `user` equals the sum of its ledger rows, and every paisa at stake
// is a pending line.
void ExpectLedgerAddsUp(Database& db, UserId user);

}  // namespace server
