/*
 * Checks that two server processes sharing one database cannot spend the same money twice. Client
 * threads post identical bets to both at once and sort the replies into three counters; after the
 * servers are killed, the database is read directly to confirm that the counters, the balances and
 * the ledger agree.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/accounts/wallet_ledger.h"
#include "tests/server/app/betting_world.h"
#include "tests/server/app/spawned_server.h"

namespace server {
namespace {

// Two server processes on one database, as behind a load balancer: 400 bets of 10 at
// once, half to each, on a wallet of 1000. Exactly 100 are accepted, whichever process
// took them, and the ledger explains the balance.
TEST(TwoServersTest, ShareOneWalletWithoutOverdraw) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("matka-two-servers-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  BettingWorld world = MakeBettingWorld(folder, Rupees(1000));
  std::vector<std::string> serve = {"serve",    "--db",        world.db, "--images", world.images,
                                    "--listen", "127.0.0.1:0", "--now",  kTestNow};
  SpawnedServer first(serve);
  SpawnedServer second(serve);
  ASSERT_GT(first.port(), 0);
  ASSERT_GT(second.port(), 0);

  constexpr int kRequests = 400;
  const std::string body = TenRupeeBetBody(world.token);
  std::atomic<int> accepted{0};
  std::atomic<int> refused{0};
  std::atomic<int> failed{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kRequests; ++i) {
    int port = i % 2 == 0 ? first.port() : second.port();
    // `port` is copied because it ends with the loop pass, while the counters and the body outlive
    // the threads, which are joined below.
    clients.emplace_back([&, port] {
      httplib::Client client("127.0.0.1", port);
      // All 400 requests compete for one wallet, so a late one may wait long for its turn; a short
      // timeout would count it as failed.
      client.set_connection_timeout(60);
      client.set_read_timeout(60);
      auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
      // Only a reply that reached the betting code counts as accepted or refused, so a transport
      // error or any other message cannot pass for a lack of balance.
      if (!reply || reply->status != 200) {
        ++failed;
      } else if (reply->body.find("\"status\":1") != std::string::npos) {
        ++accepted;
      } else if (reply->body.find("Insufficient balance") != std::string::npos) {
        ++refused;
      } else {
        ++failed;
      }
    });
  }
  for (std::thread& client : clients)
    client.join();
  first.Kill();
  second.Kill();

  EXPECT_EQ(failed.load(), 0);
  // 1000 divided by 10 pays for 100 bets, which leaves 300 of the 400 refused, a deposit of 0 and
  // the whole 1000 at stake.
  EXPECT_EQ(accepted.load(), 100);
  EXPECT_EQ(refused.load(), 300);
  auto db = Database::Open(world.db);
  ASSERT_TRUE(db.ok());
  Balances wallet = *ReadBalances(**db, world.user);
  EXPECT_EQ(wallet.deposit, 0);
  EXPECT_EQ(wallet.at_stake, Rupees(1000));
  EXPECT_EQ((*db)->QueryInt("SELECT COUNT(*) FROM bet_requests")->value_or(0), 100);
  ExpectLedgerAddsUp(**db, world.user);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
