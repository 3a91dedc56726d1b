#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "server/accounts/account_limits.h"
#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "server/app/data_files.h"
#include "server/app/demo_seed.h"
#include "server/app/heap_tuning.h"
#include "server/app/owner_only_files.h"
#include "server/app/programs.h"
#include "server/bets/bet_endpoints.h"
#include "server/core/database_pool.h"
#include "server/core/server_log.h"
#include "server/http/access_log.h"
#include "server/http/http_server.h"

namespace server {
namespace {

int Fail(const std::string& message) {
  std::cerr << "error: " << message << "\n";
  return 1;
}

std::filesystem::path ImagesFolder(const ServeOptions& options) {
  if (!options.images.empty()) return options.images;
  return ImagesFolderFor(options.db);
}

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

// Blocks SIGINT and SIGTERM in this thread before any other thread starts, so every
// thread inherits the mask and the signals reach only WatchForStop's sigwait.
void BlockStopSignals() {
  sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// Stops the server on SIGINT or SIGTERM, taken with sigwait, so nothing runs inside a
// signal handler.
void WatchForStop(HttpServer& http) {
  std::thread([&http, signals = StopSignals()] {
    int received = 0;
    sigwait(&signals, &received);
    http.Stop();
  }).detach();
}

// Every open connection holds a descriptor, and the usual soft limit of 1024 is far
// below the connection cap; the hard limit is what the operator allows.
void RaiseOpenFileLimit(size_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
    ServerLogError("the open-file limit (" + std::to_string(limit.rlim_cur) +
                   ") is below the connection cap; connections past it will fail");
  }
}

HttpOptions TransportOptions(const ServeOptions& options, const ServerEnvironment& env) {
  HttpOptions http;
  http.workers = DatabasePool::ServingSize(options.db);
  http.images_dir = env.images_dir.string();
  http.tls_cert = options.tls_cert;
  http.tls_key = options.tls_key;
  http.caps = ConnectionCaps{.total = options.max_connections,
                             .per_address = options.max_connections_per_address};
  http.limits = HttpLimits{
      .request_deadline = std::chrono::seconds(options.request_timeout_seconds),
      .idle_timeout = std::chrono::seconds(options.idle_timeout_seconds)};
  http.access_log = WriteAccessLineToStderr;
  http.bet_endpoints.assign(kBetEndpoints.begin(), kBetEndpoints.end());
  http.trusted_proxies = options.trusted_proxies;
  return http;
}

}  // namespace

int RunServe(const ServeOptions& options) {
  BlockStopSignals();
  KeepFreedHeapForReuse();
  ServerClock clock;
  if (options.now) {
    Result<ServerClock> started = ServerClock::StartingAt(*options.now);
    if (!started.ok()) return Fail(started.error().message);
    clock = *started;
  }
  ServerEnvironment env;
  env.mode = options.demo ? RunMode::kDemo : RunMode::kProduction;
  env.images_dir = ImagesFolder(options);
  env.settings_file = SettingsFileFor(options.db);
  // A mistyped limit would otherwise refuse every guest and code request later.
  if (Result<AccountLimits> limits = LoadAccountLimits(env.settings_file); !limits.ok()) {
    return Fail(limits.error().message);
  }
  // A PostgreSQL target names no file here; only the images folder is then restricted.
  if (Status secured = SecureDataFiles(options.db, env.images_dir); !secured.ok()) {
    std::string detail = secured.error().detail;
    return Fail(secured.error().message + (detail.empty() ? "" : ": " + detail));
  }
  RaiseOpenFileLimit(options.max_connections);

  Result<std::unique_ptr<DatabasePool>> pool =
      DatabasePool::Open(options.db, DatabasePool::ServingSize(options.db));
  if (!pool.ok()) return Fail(pool.error().detail);
  std::string demo_note;
  {
    DatabasePool::Lease db = (*pool)->Acquire();
    if (Status s = ApplyMigrations(*db, AllMigrations()); !s.ok()) {
      return Fail(s.error().message + ": " + s.error().detail);
    }
    if (options.demo) {
      std::string password = options.demo_password.value_or(RandomDemoPassword());
      Result<bool> seeded = SeedDemoWorld(*db, clock, password, env.images_dir);
      if (!seeded.ok()) return Fail(seeded.error().message + ": " + seeded.error().detail);
      // On a database seeded before, a given password replaces the old one; without the
      // flag the old one stays, since the random one would not match it.
      bool password_holds = *seeded;
      if (!*seeded && options.demo_password) {
        if (Status s = SetDemoPassword(*db, password); !s.ok()) return Fail(s.error().message);
        password_holds = true;
      }
      demo_note = password_holds ? std::string("demo user ") + kDemoMobile + " password " + password
                                 : "demo database already seeded; demo user " +
                                       std::string(kDemoMobile) + " keeps its password";
    }
  }

  Router router(**pool, clock);
  RegisterAllEndpoints(router, env);
  HttpServer http(router, TransportOptions(options, env));
  Result<int> port = http.Bind(options.host, options.port);
  if (!port.ok()) return Fail(port.error().message);

  std::string scheme = options.tls_cert.empty() ? "http" : "https";
  std::printf("listening on %s://%s:%d/api/\n", scheme.c_str(), options.host.c_str(), *port);
  if (!demo_note.empty()) std::printf("%s\n", demo_note.c_str());
  std::fflush(stdout);
  WatchForStop(http);
  http.Run();
  ServerLogInfo("stopped");
  return 0;
}

}  // namespace server
