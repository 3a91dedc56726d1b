// Accepted bets per second through the whole server on loopback (16 clients with
// kept-alive connections, one account each), against a bare SQLite loop that runs the
// same reads and writes per bet with the same durability (WAL, synchronous=FULL).
// Both report bets_per_second; the server also reports p50_ms and p99_ms.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "server/core/database_pool.h"
#include "server/http/http_server.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"

namespace server {
namespace {

constexpr int kClients = 16;
constexpr int kBetsPerClient = 150;
constexpr char kNow[] = "2026-12-22T10:00:00+05:30";

struct World {
  std::filesystem::path folder;
  std::string db_path;
  std::vector<UserId> users;
  std::vector<std::string> tokens;
};

World MakeWorld(const char* name) {
  World world;
  world.folder = std::filesystem::temp_directory_path() /
                 (std::string("matka-bench-") + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(world.folder);
  std::filesystem::create_directories(world.folder);
  world.db_path = (world.folder / "bench.db").string();
  auto db = Database::Open(world.db_path);
  (void)ApplyMigrations(**db, AllMigrations());
  ServerClock clock = *ServerClock::StartingAt(kNow);
  (void)(*db)->ExecuteScript(
      "INSERT INTO markets (id, name, open_time, close_time) VALUES"
      " (1, 'A', '09:00', '09:30'), (2, 'B', '09:30', '10:30'), (3, 'C', '11:00', '12:00')");
  for (int i = 0; i < kClients; ++i) {
    UserId user = *CreateUser(**db, NewUser{.mobile = std::to_string(9000000000 + i)}, 0);
    (void)ApplyWalletChange(**db, user,
                            WalletChange{.kind = kLedgerCredit,
                                         .deposit = Rupees(1'000'000),
                                         .reference = "bench"},
                            0);
    world.users.push_back(user);
    world.tokens.push_back(*IssueToken(**db, user, clock));
  }
  return world;
}

std::string BetBody(const std::string& token) {
  return "verToken=" + token + "&second=0&SelectBtn=" +
         httplib::detail::encode_query_param(R"({"bets":[{"value":10,"index":"127"}]})") +
         "&MarketCount=31&market=3&amount=10&panna=3&opneclose=1";
}

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

void BM_ServerBets(benchmark::State& state) {
  World world = MakeWorld("server");
  ServerClock clock = *ServerClock::StartingAt(kNow);
  auto pool = DatabasePool::Open(world.db_path, kHttpWorkers);
  ServerEnvironment env;
  env.mode = RunMode::kTest;
  Router router(**pool, clock);
  RegisterAllEndpoints(router, env);
  HttpServer http(router, HttpOptions{});
  int port = *http.Bind("127.0.0.1", 0);
  http.Start();

  std::vector<double> latencies_ms;
  int64_t accepted = 0;
  for (auto _ : state) {
    std::vector<std::vector<double>> per_client(kClients);
    std::vector<int64_t> ok(kClients, 0);
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        const std::string body = BetBody(world.tokens[static_cast<size_t>(c)]);
        for (int i = 0; i < kBetsPerClient; ++i) {
          auto sent = std::chrono::steady_clock::now();
          auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
          per_client[static_cast<size_t>(c)].push_back(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                  .count());
          if (reply && reply->body.find("\"status\":1") != std::string::npos) ++ok[static_cast<size_t>(c)];
        }
      });
    }
    for (std::thread& client : clients) client.join();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    for (int c = 0; c < kClients; ++c) {
      accepted += ok[static_cast<size_t>(c)];
      latencies_ms.insert(latencies_ms.end(), per_client[static_cast<size_t>(c)].begin(),
                          per_client[static_cast<size_t>(c)].end());
    }
  }
  http.Stop();
  state.counters["bets_per_second"] =
      benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
  state.counters["p50_ms"] = Percentile(latencies_ms, 0.50);
  state.counters["p99_ms"] = Percentile(latencies_ms, 0.99);
  state.counters["refused"] =
      static_cast<double>(static_cast<int64_t>(latencies_ms.size()) - accepted);
  std::filesystem::remove_all(world.folder);
}

// One bet as bare SQL: the token and market look-ups, then one write transaction that
// reads the balances, debits them, and writes the ledger row, the request and its line.
void PlaceBareBet(Database& db, const std::string& token, UserId user, int64_t now) {
  (void)Authenticate(db, token, *ServerClock::StartingAt(kNow));
  (void)db.QueryInt("SELECT id FROM markets WHERE id = 3");
  Transaction tx(db);
  (void)ReadBalances(db, user);
  (void)db.Run("UPDATE users SET deposit_paise = deposit_paise - 1000,"
               " at_stake_paise = at_stake_paise + 1000 WHERE id = ?", user);
  (void)db.Run("INSERT INTO ledger (user_id, kind, deposit_delta, at_stake_delta, reference,"
               " created_at) VALUES (?, 'bet', -1000, 1000, 'bet', ?)", user, now);
  (void)db.Run("INSERT INTO bet_requests (user_id, kind, game_type, market_id, opneclose,"
               " market_halves, amount, created_at) VALUES (?, 1, 3, 3, 1, '31', 1000, ?)",
               user, now);
  int64_t request = db.LastInsertId();
  (void)db.Run("INSERT INTO bet_lines (request_id, user_id, game_type, market_id, half, day,"
               " number, number_value, amount, created_at) VALUES"
               " (?, ?, 3, 3, 1, '2026-12-22', '127', 127, 1000, ?)", request, user, now);
  (void)tx.Commit();
}

void BM_BareSqliteBets(benchmark::State& state) {
  World world = MakeWorld("bare");
  auto db = Database::Open(world.db_path);
  int64_t placed = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kClients * kBetsPerClient; ++i) {
      size_t c = static_cast<size_t>(i % kClients);
      PlaceBareBet(**db, world.tokens[c], world.users[c], 1797913800);
      ++placed;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["bets_per_second"] =
      benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(world.folder);
}

BENCHMARK(BM_BareSqliteBets)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerBets)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace server
