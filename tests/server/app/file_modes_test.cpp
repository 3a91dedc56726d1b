/*
 * Starts the real program on a fresh folder and looks at the permissions of the files it creates
 * or finds, at its health and metrics pages and at its exit codes. The fixture supplies the paths
 * and the command line, and ExpectOwnerOnly is called while a server is running.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>

#include "tests/server/app/spawned_server.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// The mask keeps the set-id and sticky bits, so a stray one fails the comparison, and so does a
// missing file.
fs::perms ModeOf(const fs::path& path) {
  return fs::status(path).permissions() & fs::perms::mask;
}

class FileModesTest : public ::testing::Test {
 protected:
  FileModesTest()
      : folder_(fs::temp_directory_path() / ("matka-modes-" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~FileModesTest() override { fs::remove_all(folder_); }

  // No --images is given, so the program picks the folder itself; the checks expect it as
  // matka-images beside the database.
  std::vector<std::string> Serve() const {
    return {"serve", "--db", db_.string(), "--listen", "127.0.0.1:0", "--now", kTestNow};
  }
  void ExpectOwnerOnly() const {
    // The empty suffix is the database itself. SQLite normally removes the other two files when
    // the last connection closes, so the check needs a live server.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(ModeOf(db_.string() + suffix), fs::perms::owner_read | fs::perms::owner_write)
          << suffix;
    }
    EXPECT_EQ(ModeOf(folder_ / "matka-images"), fs::perms::owner_all);
  }

  // Members are initialised in order of declaration, and db_ is built from folder_, so folder_ has
  // to come first.
  fs::path folder_;
  fs::path db_ = folder_ / "matka.db";
};

// A new database, its WAL and shared-memory files and the images folder are made
// owner-only; the running program answers /healthz, counts bets in /metrics and ends
// cleanly on SIGTERM.
TEST_F(FileModesTest, NewFilesAreOwnerOnlyAndTheProgramReportsHealth) {
  SpawnedServer server(Serve());
  ASSERT_GT(server.port(), 0);
  ExpectOwnerOnly();
  httplib::Client client("127.0.0.1", server.port());
  auto health = client.Get("/healthz");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->body, "ok\n");
  // The bet has no token and lacks other fields, so it is refused; that gives the refusal counter
  // an entry while the accepted one stays at 0.
  ASSERT_TRUE(client.Post("/api/betplace.php", "amount=10", "application/x-www-form-urlencoded"));
  auto metrics = client.Get("/metrics");
  ASSERT_TRUE(metrics);
  // The newlines tie the match to a whole line, so a value such as 05 or a longer name cannot
  // pass.
  EXPECT_NE(metrics->body.find("\nmatka_bets_accepted_total 0\n"), std::string::npos);
  EXPECT_NE(metrics->body.find("\nmatka_bets_refused_total{reason="), std::string::npos);
  EXPECT_EQ(server.Terminate(), 0);
}

// Files left readable by others are made owner-only at start; a database that others
// can write to is refused with the reason.
TEST_F(FileModesTest, ReadableFilesAreRestrictedAndWritableDatabaseRefused) {
  { SpawnedServer first(Serve()); }
  // The block above ends the first server once the files exist. The modes then become 0644 for the
  // database and 0755 for the folder: readable by others, but writable by the owner alone.
  fs::permissions(db_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::others_read);
  fs::permissions(folder_ / "matka-images", fs::perms::owner_all | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
  {
    SpawnedServer again(Serve());
    ASSERT_GT(again.port(), 0);
    ExpectOwnerOnly();
  }
  // The restart left the file at 0600, so this makes it 0620: write access for the group is enough
  // for a refusal.
  fs::permissions(db_, fs::perms::group_write, fs::perm_options::add);
  CommandResult refused = RunProgram(Serve());
  EXPECT_NE(refused.exit_code, 0);
  EXPECT_EQ(refused.err,
            "error: the database " + db_.string() +
                " can be written by other users; make it owner-only (chmod 600) first\n");
}

}  // namespace
}  // namespace server
