/*
 * Chooses a test's database from the environment: a file path, or a newly created schema on the
 * cluster.
 */
#include "tests/server/testing/test_storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "server/core/database.h"

namespace server::testing {
namespace {

const char* PostgresUri() {
  return std::getenv("MATKA_TEST_POSTGRES");
}

}  // namespace

bool TestsOnPostgres() {
  const char* uri = PostgresUri();
  // A variable that is set but empty counts as unset.
  return uri != nullptr && *uri != '\0';
}

std::string FreshDatabaseTarget(const std::filesystem::path& folder, const std::string& name) {
  if (!TestsOnPostgres())
    return (folder / name).string();
  static std::atomic<int> counter{0};
  std::string schema = "t" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  auto admin = Database::Open(PostgresUri());
  if (!admin.ok()) {
    ADD_FAILURE() << "cannot reach the test cluster: " << admin.error().detail;
  } else if (Status made = (*admin)->ExecuteScript("CREATE SCHEMA " + schema); !made.ok()) {
    ADD_FAILURE() << made.error().detail;
  }
  // The suffix begins with '&', so the configured URI must already have a query part. %3D is an
  // encoded '='.
  return std::string(PostgresUri()) + "&options=-csearch_path%3D" + schema;
}

}  // namespace server::testing
