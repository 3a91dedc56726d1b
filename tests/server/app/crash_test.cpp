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

#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/app/all_migrations.h"
#include "server/core/database.h"
#include "server/core/sessions.h"
#include "tests/server/app/spawned_server.h"
#include "tests/server/testing/test_storage.h"

namespace server {
namespace {

std::string BetBody(const std::string& token) {
  return "verToken=" + token + "&second=0&SelectBtn=" +
         httplib::detail::encode_query_param(R"({"bets":[{"value":10,"index":"127"}]})") +
         "&MarketCount=31&market=3&amount=10&panna=3&opneclose=1";
}

// A server killed mid-stream loses no accepted bet and restarts with a ledger that
// still explains every balance.
TEST(CrashTest, KilledServerKeepsEveryAcceptedBetAndAConsistentLedger) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("matka-crash-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string db_path = testing::FreshDatabaseTarget(folder, "crash.db");
  std::string token;
  UserId user = 0;
  {
    auto db = Database::Open(db_path);
    ASSERT_TRUE(ApplyMigrations(**db, AllMigrations()).ok());
    ServerClock clock = *ServerClock::StartingAt(kTestNow);
    user = *CreateUser(**db, NewUser{.mobile = "9876543210"}, clock.NowUnixSeconds());
    ASSERT_TRUE(ApplyWalletChange(**db, user,
                                  WalletChange{.kind = kLedgerCredit,
                                               .deposit = Rupees(100000),
                                               .reference = "test"},
                                  clock.NowUnixSeconds())
                    .ok());
    token = *IssueToken(**db, user, clock);
    ASSERT_TRUE((*db)->ExecuteScript("INSERT INTO markets (id, name, open_time, close_time)"
                                     " VALUES (1, 'A', '09:00', '09:30'), (2, 'B', '09:30', '10:30'),"
                                     " (3, 'C', '11:00', '12:00')")
                    .ok());
  }

  SpawnedServer server({"serve", "--db", db_path, "--images", (folder / "images").string(), "--listen", "127.0.0.1:0", "--now", kTestNow});
  ASSERT_GT(server.port(), 0);
  constexpr int kEnough = 60;
  std::atomic<int> accepted{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable enough;
  std::vector<std::thread> clients;
  const std::string body = BetBody(token);
  for (int i = 0; i < 4; ++i) {
    clients.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.port());
      while (!stop) {
        auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
        if (!reply) return;  // the server is gone
        if (reply->body.find("\"status\":1") != std::string::npos && ++accepted == kEnough) {
          std::lock_guard<std::mutex> lock(mutex);
          enough.notify_one();
        }
      }
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    enough.wait_for(lock, std::chrono::seconds(30), [&] { return accepted >= kEnough; });
  }
  server.Kill();
  stop = true;
  for (std::thread& client : clients) client.join();
  ASSERT_GE(accepted.load(), kEnough);

  auto db = Database::Open(db_path);
  int64_t recorded = (*db)->QueryInt("SELECT COUNT(*) FROM bet_requests")->value_or(0);
  EXPECT_GE(recorded, accepted.load());
  EXPECT_LE(recorded, accepted.load() + 4);  // at most one committed-but-unanswered per client
  Balances wallet = *ReadBalances(**db, user);
  EXPECT_EQ(wallet.deposit, Rupees(100000) - recorded * Rupees(10));
  EXPECT_EQ(wallet.at_stake, recorded * Rupees(10));
  Result<Statement> sums = (*db)->Query(
      "SELECT sum(deposit_delta), sum(winnings_delta), sum(at_stake_delta) FROM ledger");
  ASSERT_TRUE(*sums->Step());
  EXPECT_EQ(sums->Int(0), wallet.deposit);
  EXPECT_EQ(sums->Int(1), wallet.winnings);
  EXPECT_EQ(sums->Int(2), wallet.at_stake);
  EXPECT_EQ((*db)->QueryInt("SELECT sum(amount) FROM bet_lines WHERE status = 0")->value_or(0),
            wallet.at_stake);
  db->reset();

  SpawnedServer restarted({"serve", "--db", db_path, "--images", (folder / "images").string(), "--listen", "127.0.0.1:0", "--now", kTestNow});
  httplib::Client client("127.0.0.1", restarted.port());
  auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->body.find("\"status\":1"), std::string::npos) << reply->body;
  restarted.Kill();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
