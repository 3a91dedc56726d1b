// Time of one wrong-password sign-in ("loginpass.php" through the router, as the
// transport hands it over) for a registered number and for an unknown one. The two
// should match: a faster answer for unknown numbers would tell which numbers exist.
// The clock moves past the lockout window between attempts, so every one is checked.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "server/accounts/accounts_endpoints.h"
#include "server/accounts/password_hash.h"
#include "server/accounts/sign_in_limits.h"
#include "server/accounts/user_store.h"
#include "server/app/all_migrations.h"
#include "server/core/database_pool.h"
#include "server/core/router.h"

namespace server {
namespace {

constexpr char kRegistered[] = "9000000001";
constexpr char kUnknown[] = "9000000002";

void SignInWithWrongPassword(benchmark::State& state, const char* mobile) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("matka-bench-sign-in-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "bench.db").string();
  {
    auto db = Database::Open(path);
    (void)ApplyMigrations(**db, AllMigrations());
    (void)CreateUser(
        **db, NewUser{.mobile = kRegistered, .password_hash = *HashPassword("rightpass")}, 0);
  }
  ServerClock clock = *ServerClock::StartingAt("2026-12-22T10:00:00+05:30");
  auto pool = DatabasePool::Open(path, 1);
  Router router(**pool, clock);
  RegisterAccountsEndpoints(router, ServerEnvironment{.mode = RunMode::kTest});
  const std::string body = std::string("tokenver=") + mobile + "&password=wrongpass";
  for (auto _ : state) {
    std::optional<Reply> reply = router.Dispatch("loginpass.php", HttpMethod::kPost, body);
    benchmark::DoNotOptimize(reply);
    state.PauseTiming();
    clock.Advance(kSignInWindow);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}

void BM_WrongPasswordForRegisteredNumber(benchmark::State& state) {
  SignInWithWrongPassword(state, kRegistered);
}
void BM_WrongPasswordForUnknownNumber(benchmark::State& state) {
  SignInWithWrongPassword(state, kUnknown);
}
BENCHMARK(BM_WrongPasswordForRegisteredNumber)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WrongPasswordForUnknownNumber)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace server
