// `serve --demo` on an empty database: the demo user 9876543210 with the given password
// and a wallet of 1000, the operator's contact settings and special range, then every
// area's demo content, and past deposits and withdrawals, all in one transaction.
//
//   Result<bool> seeded = SeedDemoWorld(db, clock, "demo-pass", images_dir);
//
// Threads: the main thread, before the server listens.
#pragma once

#include <filesystem>
#include <string>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/server_clock.h"

namespace server {

inline constexpr char kDemoMobile[] = "9876543210";

// false when the database already held users and nothing was seeded.
Result<bool> SeedDemoWorld(Database& db, const ServerClock& clock, const std::string& password,
                           const std::filesystem::path& images_dir);

// Sets the demo user's password (a later start with --demo-password).
Status SetDemoPassword(Database& db, const std::string& password);

// Ten letters and digits from the system's random source.
std::string RandomDemoPassword();

}  // namespace server
