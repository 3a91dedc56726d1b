// Where a test's database lives. By default a SQLite file in the test's folder; when
// MATKA_TEST_POSTGRES names a PostgreSQL database (ctest sets it for the second run of
// the server tests), a fresh schema of its own there, so tests never see each other's
// rows.
//
//   std::string target = FreshDatabaseTarget(folder);  // a path or a libpq URI
//   auto db = Database::Open(target);
//
// Threads: any thread.
#pragma once

#include <filesystem>
#include <string>

namespace server::testing {

bool TestsOnPostgres();

// `name` is the file name used on SQLite.
std::string FreshDatabaseTarget(const std::filesystem::path& folder,
                                const std::string& name = "test.db");

}  // namespace server::testing
