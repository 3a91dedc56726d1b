// Accepted bets per second through the whole server on loopback with 1, 16 and 64
// clients (kept-alive connections, one account each), on SQLite and on PostgreSQL,
// against a bare loop on the same kind of database that places the same bets without
// HTTP, one transaction and one commit per bet, with the same durability: SQLite in WAL
// with synchronous=FULL, PostgreSQL with fsync and synchronous_commit on. Then 64
// clients against one and against two `matka-server` processes sharing one PostgreSQL
// database. Each reports bets_per_second; the servers also p50_ms and p99_ms.
//
// Storage argument: 0 SQLite, 1 PostgreSQL (a throw-away cluster the benchmark starts).

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "server/app/heap_tuning.h"
#include "server/bets/bet_store.h"
#include "server/bets/market_hours.h"
#include "server/core/database_pool.h"
#include "server/http/http_server.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"
#include "server/markets/local_day.h"

// POSIX leaves this declaration to the program. ServerProcess hands it to posix_spawn, so the
// child server runs with the benchmark's own environment.
extern char** environ;

namespace server {
namespace {

// Should divide evenly by each client count, because RunClients uses integer division: 4800 bets
// are 4800, 300 or 75 per client for 1, 16 or 64 clients. Any remainder would silently not be
// placed.
constexpr int kTotalBets = 4800;
// MakeWorld creates this many accounts and RunClients indexes tokens by client number, so a run
// with more clients would read past the end of the vector.
constexpr int kMostClients = 64;
// The bets go to market 3, whose times are 11:00 and 12:00, so at this starting time both still
// lie ahead.
constexpr char kNow[] = "2026-12-22T10:00:00+05:30";
constexpr char kSlip[] = R"({"bets":[{"value":10,"index":"127"}]})";

// The values double as the benchmark's storage argument, which is cast straight back to this type.
enum Storage { kSqlite = 0, kPostgres = 1 };

std::filesystem::path BenchFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("matka-bench-" + name + "-" + std::to_string(getpid()));
}

// One cluster for the whole run, durable as a production one, removed at exit.
class Cluster {
 public:
  // The static local starts the cluster on first use, so a run limited to SQLite never launches
  // PostgreSQL.
  static Cluster& Get() {
    static Cluster cluster;
    return cluster;
  }
  ~Cluster() { (void)std::system((Script() + " stop " + dir_ + " >/dev/null").c_str()); }

  // A fresh database on the cluster.
  std::string NewDatabase() {
    // The counter gives bench0, bench1 and so on, so each world gets a database of its own on the
    // shared cluster.
    std::string name = "bench" + std::to_string(next_++);
    auto admin = Database::Open(admin_uri_);
    (void)(*admin)->ExecuteScript("CREATE DATABASE " + name);
    // A host that is a directory path makes libpq connect through the Unix socket there, not over
    // TCP.
    return "postgresql:///" + name + "?host=" + dir_ + "/socket&user=postgres";
  }

 private:
  Cluster() : dir_("/tmp/matka-bench-pg-" + std::to_string(getpid())) {
    // The script's first output line is taken as the admin URI, and pclose then waits for the
    // script to finish.
    FILE* out = popen((Script() + " start " + dir_).c_str(), "r");
    char line[512] = {};
    if (out != nullptr && fgets(line, sizeof line, out) != nullptr)
      admin_uri_ = line;
    if (out != nullptr)
      pclose(out);
    while (!admin_uri_.empty() && admin_uri_.back() == '\n')
      admin_uri_.pop_back();
  }
  static std::string Script() {
    return std::string(MATKA_SOURCE_DIR) + "/scripts/postgres-cluster";
  }

  std::string dir_;
  std::string admin_uri_;
  int next_ = 0;
};

// users[i] and tokens[i] belong to the same account; the two vectors must grow together.
struct World {
  std::filesystem::path folder;
  std::string db;
  std::vector<UserId> users;
  std::vector<std::string> tokens;
};

World MakeWorld(Storage storage, const std::string& name) {
  World world;
  world.folder = BenchFolder(name);
  // The markets are inserted with fixed ids and the accounts with fixed numbers, so a SQLite file
  // left under the same name and pid must go first.
  std::filesystem::remove_all(world.folder);
  std::filesystem::create_directories(world.folder / "images");
  world.db =
      storage == kPostgres ? Cluster::Get().NewDatabase() : (world.folder / "bench.db").string();
  auto db = Database::Open(world.db);
  (void)ApplyMigrations(**db, AllMigrations());
  ServerClock clock = *ServerClock::StartingAt(kNow);
  (void)(*db)->ExecuteScript(
      "INSERT INTO markets (id, name, open_time, close_time) VALUES"
      " (1, 'A', '09:00', '09:30'), (2, 'B', '09:30', '10:30'), (3, 'C', '11:00', '12:00')");
  // One client placing all 4800 bets of 10 rupees spends 48,000, far below the 1,000,000 credited
  // here, so no bet fails for lack of balance.
  for (int i = 0; i < kMostClients; ++i) {
    UserId user = *CreateUser(**db, NewUser{.mobile = std::to_string(9000000000 + i)}, 0);
    (void)ApplyWalletChange(
        **db, user,
        WalletChange{.kind = kLedgerCredit, .deposit = Rupees(1'000'000), .reference = "bench"}, 0);
    world.users.push_back(user);
    world.tokens.push_back(*IssueToken(**db, user, clock));
  }
  return world;
}

std::string BetBody(const std::string& token) {
  // The slip is JSON, so its quotes, braces and brackets are percent-encoded to survive as one
  // form field. The encoder comes from httplib's internal namespace, which a library upgrade may
  // change.
  return "verToken=" + token + "&second=0&SelectBtn=" + httplib::detail::encode_query_param(kSlip) +
         "&MarketCount=31&market=3&amount=10&panna=3&opneclose=1";
}

double Percentile(std::vector<double>& values, double p) {
  if (values.empty())
    return 0;
  // The rank is rounded down: for 4800 values, p = 0.99 gives 0.99 * 4799 = 4751.01, so index
  // 4751. nth_element puts the right value at that index without a full sort, but reorders the
  // caller's vector.
  size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index),
                   values.end());
  return values[index];
}

// `clients` clients, client c on ports[c % ports.size()] with account c, share
// kTotalBets bets; reports the rate of accepted bets and the latencies.
void RunClients(benchmark::State& state,
                const World& world,
                const std::vector<int>& ports,
                int clients) {
  const int per_client = kTotalBets / clients;
  std::vector<double> latencies_ms;
  int64_t accepted = 0;
  for (auto _ : state) {
    // Both vectors get their full size before any thread starts, and each thread touches only its
    // own element, so no lock is needed. The results are read only after the joins.
    std::vector<std::vector<double>> per(static_cast<size_t>(clients));
    std::vector<int64_t> ok(static_cast<size_t>(clients), 0);
    // The measured time includes starting the threads and opening their connections, not just the
    // requests.
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
      // c is captured by value because the loop changes it while earlier threads run. Everything
      // captured by reference outlives the threads, which are joined in the same iteration.
      threads.emplace_back([&, c] {
        const size_t me = static_cast<size_t>(c);
        httplib::Client client("127.0.0.1", ports[me % ports.size()]);
        client.set_keep_alive(true);
        // Without this, Nagle's algorithm could hold back small writes until an acknowledgement
        // arrives and inflate the latencies.
        client.set_tcp_nodelay(true);
        client.set_read_timeout(60);
        const std::string body = BetBody(world.tokens[me]);
        for (int i = 0; i < per_client; ++i) {
          auto sent = std::chrono::steady_clock::now();
          auto reply = client.Post("/api/betplace.php", body, "application/x-www-form-urlencoded");
          // Recorded before the reply is examined, so refused bets and failed requests count in
          // the percentiles too.
          per[me].push_back(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                  .count());
          // Acceptance is judged by the body, not by the HTTP status. The reply tests false when
          // the request itself failed, which guards the access to its body.
          if (reply && reply->body.find("\"status\":1") != std::string::npos)
            ++ok[me];
        }
      });
    }
    for (std::thread& thread : threads)
      thread.join();
    // The benchmarks use manual time, so this value is what the bets_per_second rate divides by;
    // merging the results below stays out of it.
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (size_t c = 0; c < per.size(); ++c) {
      accepted += ok[c];
      latencies_ms.insert(latencies_ms.end(), per[c].begin(), per[c].end());
    }
  }
  state.counters["bets_per_second"] =
      benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
  state.counters["p50_ms"] = Percentile(latencies_ms, 0.50);
  state.counters["p99_ms"] = Percentile(latencies_ms, 0.99);
  // There is one latency per attempt, so this difference also includes requests that got no reply
  // at all.
  state.counters["refused"] =
      static_cast<double>(static_cast<int64_t>(latencies_ms.size()) - accepted);
}

void BM_ServerBets(benchmark::State& state) {
  const auto storage = static_cast<Storage>(state.range(0));
  const int clients = static_cast<int>(state.range(1));
  KeepFreedHeapForReuse();  // as `serve` does
  World world = MakeWorld(storage, "server");
  ServerClock clock = *ServerClock::StartingAt(kNow);
  // The same number sizes the pool and the HTTP workers, so there is one database connection for
  // each worker.
  const size_t connections = DatabasePool::ServingSize(world.db);
  auto pool = DatabasePool::Open(world.db, connections);
  ServerEnvironment env;
  env.mode = RunMode::kTest;
  Router router(**pool, clock);
  RegisterAllEndpoints(router, env);
  HttpServer http(router, HttpOptions{.workers = connections});
  // Port 0 lets the system pick a free port, and Bind returns the one chosen.
  int port = *http.Bind("127.0.0.1", 0);
  http.Start();
  RunClients(state, world, {port}, clients);
  // The server stops before its database folder is deleted. The router and pool are declared
  // earlier, so they are destroyed after it.
  http.Stop();
  std::filesystem::remove_all(world.folder);
}

// The server's bet without HTTP: the token look-up, then one write transaction with
// the same checks, debit, ledger row, request and line, and its own commit.
void PlaceBareBet(Database& db,
                  const std::string& token,
                  UserId user,
                  const ServerClock& clock,
                  const games::ValidatedBet& bet) {
  (void)Authenticate(db, token, clock);
  Transaction tx(db);
  (void)bets::CheckMarketKnown(db, 3);
  (void)bets::CheckHalvesOpen(db, bet.halves, clock);
  (void)bets::RecordBet(db, user, bets::BetRequestFacts{bets::BetKind::kMainSlip, 3, 1, "31", 0},
                        bet, markets::LocalDay(clock), clock.NowUnixSeconds());
  (void)tx.Commit();
}

void BM_BareLoopBets(benchmark::State& state) {
  World world = MakeWorld(static_cast<Storage>(state.range(0)), "bare");
  auto db = Database::Open(world.db);
  ServerClock clock = *ServerClock::StartingAt(kNow);
  // Validated once outside the timed loop, so parsing the slip is not part of the bare loop's
  // cost.
  games::ValidatedBet bet = *games::ValidateMainSlip(3, kSlip, "31", Rupees(10));
  int64_t placed = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTotalBets; ++i) {
      // Rotates through the accounts, giving each 4800 / 64 = 75 bets, the same share as in a
      // 64-client run, but from a single thread.
      size_t c = static_cast<size_t>(i % kMostClients);
      PlaceBareBet(**db, world.tokens[c], world.users[c], clock, bet);
      ++placed;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["bets_per_second"] =
      benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(world.folder);
}

// The real program in the background; its first line names the port.
class ServerProcess {
 public:
  ServerProcess(const std::string& db, const std::filesystem::path& images) {
    std::string program = std::string(MATKA_BINARY_DIR) + "/server/app/main/matka-server";
    std::vector<std::string> args = {
        program,         "serve",    "--db",        db,      "--images",
        images.string(), "--listen", "127.0.0.1:0", "--now", kNow};
    // These pointers refer into the strings of args, which must stay alive and unchanged until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
      return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its copy of the write end; otherwise fgets would wait forever if the child
    // exited without printing a line.
    close(out[1]);
    out_ = fdopen(out[0], "r");
    char line[256] = {};
    // Blocks until the server prints its first line, so the constructor does not return before the
    // port is known.
    if (fgets(line, sizeof line, out_) != nullptr) {
      std::string text = line;
      port_ = std::atoi(text.c_str() + text.rfind(':') + 1);
    }
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      // Waiting after the signal reaps the child and makes sure it has ended before the caller
      // deletes its folder.
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ != nullptr)
      fclose(out_);
  }
  int port() const { return port_; }

 private:
  // Stays 0 if no pipe could be made. The destructor must check for that, since kill with pid 0
  // signals the benchmark's whole process group.
  pid_t pid_ = 0;
  // Kept open for the child's lifetime, because a write to a pipe without a reader would raise
  // SIGPIPE in the server.
  FILE* out_ = nullptr;
  int port_ = 0;
};

void BM_PostgresServerProcesses(benchmark::State& state) {
  World world = MakeWorld(kPostgres, "processes");
  // Held by pointer because a ServerProcess owns a child and a pipe: a copy made when the vector
  // grows would stop the server on destruction.
  std::vector<std::unique_ptr<ServerProcess>> processes;
  std::vector<int> ports;
  for (int64_t i = 0; i < state.range(0); ++i) {
    processes.push_back(std::make_unique<ServerProcess>(world.db, world.folder / "images"));
    ports.push_back(processes.back()->port());
  }
  // With two ports, even-numbered clients use the first process and odd ones the second, 32 each.
  RunClients(state, world, ports, kMostClients);
  // Ends the servers before the folder holding their images directory is removed.
  processes.clear();
  std::filesystem::remove_all(world.folder);
}

BENCHMARK(BM_BareLoopBets)
    ->ArgName("storage")
    ->Arg(kSqlite)
    ->Arg(kPostgres)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Two storages times three client counts make six runs. One iteration is enough, as it already
// places the full set of bets.
BENCHMARK(BM_ServerBets)
    ->ArgNames({"storage", "clients"})
    ->ArgsProduct({{kSqlite, kPostgres}, {1, 16, 64}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresServerProcesses)
    ->ArgName("processes")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace server
