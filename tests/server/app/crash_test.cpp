/*
 * Four clients post bets to a spawned server until enough are accepted, and the server is then
 * killed while they are still sending. The test opens the database itself, compares the stored
 * bets with the accepted replies and the wallet, and closes it again. A second server on the same
 * files must then accept another bet.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/accounts/wallet_ledger.h"
#include "server/core/database.h"
#include "tests/server/app/betting_world.h"
#include "tests/server/app/spawned_server.h"

namespace server {
namespace {

// A server killed mid-stream loses no accepted bet and restarts with a ledger that
// still explains every balance.
TEST(CrashTest, KilledServerKeepsEveryAcceptedBetAndAConsistentLedger) {
  // The process id keeps parallel runs apart, and leftovers from an earlier run with the same id
  // are removed first.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("matka-crash-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  BettingWorld world = MakeBettingWorld(folder, Rupees(100000));
  const std::string& db_path = world.db;
  const UserId user = world.user;

  SpawnedServer server({"serve", "--db", db_path, "--images", world.images, "--listen",
                        "127.0.0.1:0", "--now", kTestNow});
  ASSERT_GT(server.port(), 0);
  constexpr int kEnough = 60;
  std::atomic<int> accepted{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable enough;
  std::vector<std::thread> clients;
  const std::string body = TenRupeeBetBody(world.token);
  for (int i = 0; i < 4; ++i) {
    clients.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.port());
      while (!stop) {
        auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
        if (!reply) return;  // the server is gone
        // The increment is atomic, so just one thread sees the count become exactly 60, and it
        // alone sends the wake-up.
        if (reply->body.find("\"status\":1") != std::string::npos && ++accepted == kEnough) {
          // Taking the mutex keeps the wake-up from falling between the waiter's check of the
          // count and its going to sleep.
          std::lock_guard<std::mutex> lock(mutex);
          enough.notify_one();
        }
      }
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    // A timeout is not handled here, because the threads must be joined before the test may stop;
    // the assertion after the joins reports it.
    enough.wait_for(lock, std::chrono::seconds(30), [&] { return accepted >= kEnough; });
  }
  server.Kill();
  stop = true;
  for (std::thread& client : clients) client.join();
  ASSERT_GE(accepted.load(), kEnough);

  auto db = Database::Open(db_path);
  int64_t recorded = (*db)->QueryInt("SELECT COUNT(*) FROM bet_requests")->value_or(0);
  // A bet can be committed without its reply reaching the client, but an accepted one must be
  // stored. With 63 accepted, 63 to 67 records are allowed.
  EXPECT_GE(recorded, accepted.load());
  EXPECT_LE(recorded, accepted.load() + 4);  // at most one committed-but-unanswered per client
  Balances wallet = *ReadBalances(**db, user);
  // The wallet follows the records, not the replies: 63 stored bets leave 99370 rupees and put 630
  // at stake.
  EXPECT_EQ(wallet.deposit, Rupees(100000) - recorded * Rupees(10));
  EXPECT_EQ(wallet.at_stake, recorded * Rupees(10));
  ExpectLedgerAddsUp(**db, user);
  // The test's own connection is closed before the restarted server opens the database.
  db->reset();

  SpawnedServer restarted({"serve", "--db", db_path, "--images", world.images, "--listen",
                           "127.0.0.1:0", "--now", kTestNow});
  httplib::Client client("127.0.0.1", restarted.port());
  auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->body.find("\"status\":1"), std::string::npos) << reply->body;
  restarted.Kill();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
