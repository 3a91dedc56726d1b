#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "tests/server/app/spawned_server.h"
#include "tests/support/loopback_socket.h"

namespace server {
namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path) {
  return fs::status(path).permissions() & fs::perms::mask;
}

class ServeProgramTest : public ::testing::Test {
 protected:
  ServeProgramTest()
      : folder_(fs::temp_directory_path() / ("matka-serve-" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ServeProgramTest() override { fs::remove_all(folder_); }

  std::vector<std::string> Serve() const {
    return {"serve", "--db", db_.string(), "--listen", "127.0.0.1:0", "--now", kTestNow};
  }
  void ExpectOwnerOnly() const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(ModeOf(db_.string() + suffix), fs::perms::owner_read | fs::perms::owner_write)
          << suffix;
    }
    EXPECT_EQ(ModeOf(folder_ / "matka-images"), fs::perms::owner_all);
  }

  fs::path folder_;
  fs::path db_ = folder_ / "matka.db";
};

// A new database, its WAL and shared-memory files and the images folder are made
// owner-only; the running program answers /healthz, counts bets in /metrics and ends
// cleanly on SIGTERM.
TEST_F(ServeProgramTest, NewFilesAreOwnerOnlyAndTheProgramReportsHealth) {
  SpawnedServer server(Serve());
  ASSERT_GT(server.port(), 0);
  ExpectOwnerOnly();
  httplib::Client client("127.0.0.1", server.port());
  auto health = client.Get("/healthz");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->body, "ok\n");
  ASSERT_TRUE(client.Post("/api/betplace.php", "amount=10", "application/x-www-form-urlencoded"));
  auto metrics = client.Get("/metrics");
  ASSERT_TRUE(metrics);
  EXPECT_NE(metrics->body.find("\nmatka_bets_accepted_total 0\n"), std::string::npos);
  EXPECT_NE(metrics->body.find("\nmatka_bets_refused_total{reason="), std::string::npos);
  EXPECT_EQ(server.Terminate(), 0);
}

// Files left readable by others are made owner-only at start; a database that others
// can write to is refused with the reason.
TEST_F(ServeProgramTest, ReadableFilesAreRestrictedAndWritableDatabaseRefused) {
  { SpawnedServer first(Serve()); }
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
  fs::permissions(db_, fs::perms::group_write, fs::perm_options::add);
  CommandResult refused = RunProgram(Serve());
  EXPECT_NE(refused.exit_code, 0);
  EXPECT_EQ(refused.err,
            "error: the database " + db_.string() +
                " can be written by other users; make it owner-only (chmod 600) first\n");
}

// The connection caps and timeouts are settings of `serve`: one connection per address
// leaves a second one closed at once, and a value that is not a count is refused.
TEST_F(ServeProgramTest, ConnectionSettingsComeFromTheCommandLine) {
  std::vector<std::string> args = Serve();
  args.insert(args.end(), {"--max-connections-per-address", "1", "--idle-timeout", "60"});
  SpawnedServer server(args);
  ASSERT_GT(server.port(), 0);
  httplib::Client held("127.0.0.1", server.port());
  held.set_keep_alive(true);
  ASSERT_TRUE(held.Get("/healthz"));
  int second = test_support::ConnectLoopback(server.port());
  ASSERT_GE(second, 0);
  timeval bound{.tv_sec = 5, .tv_usec = 0};
  setsockopt(second, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  char byte = 0;
  EXPECT_EQ(recv(second, &byte, 1, 0), 0);  // closed by the server, not left waiting
  close(second);

  for (const char* flag : {"--max-connections", "--max-connections-per-address",
                           "--request-timeout", "--idle-timeout"}) {
    for (const char* value : {"0", "ten", "99999999"}) {
      std::vector<std::string> bad = Serve();
      bad.insert(bad.end(), {flag, value});
      CommandResult refused = RunProgram(bad);
      EXPECT_NE(refused.exit_code, 0) << flag << " " << value;
      EXPECT_EQ(refused.err.substr(0, 7 + std::string(flag).size()), std::string("error: ") + flag)
          << refused.err;
    }
  }
}

// Trusted proxies are a repeatable setting of `serve`: a trusted peer is not held to the
// per-address cap, and a value that is neither an address nor a network is refused.
TEST_F(ServeProgramTest, TrustedProxiesComeFromTheCommandLine) {
  std::vector<std::string> args = Serve();
  args.insert(args.end(), {"--max-connections-per-address", "1", "--trusted-proxy", "10.1.0.0/16",
                           "--trusted-proxy", "127.0.0.1"});
  SpawnedServer server(args);
  ASSERT_GT(server.port(), 0);
  httplib::Client first("127.0.0.1", server.port());
  httplib::Client second("127.0.0.1", server.port());
  first.set_keep_alive(true);
  second.set_keep_alive(true);
  ASSERT_TRUE(first.Get("/healthz"));
  EXPECT_TRUE(second.Get("/healthz"));

  for (const char* value : {"proxy.example", "10.0.0.1/33", "10.0.0.5/8", "0.0.0.0/0", "::/0",
                            "10.0.0.0/", "10.0.0.0/x"}) {
    std::vector<std::string> bad = Serve();
    bad.insert(bad.end(), {"--trusted-proxy", value});
    CommandResult refused = RunProgram(bad);
    EXPECT_NE(refused.exit_code, 0) << value;
    EXPECT_EQ(refused.err.substr(0, 23), "error: --trusted-proxy:") << refused.err;
  }
}

}  // namespace
}  // namespace server
