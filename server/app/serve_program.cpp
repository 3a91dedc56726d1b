#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "server/app/data_files.h"
#include "server/app/demo_seed.h"
#include "server/app/programs.h"
#include "server/core/database_pool.h"
#include "server/core/http_server.h"
#include "server/core/server_log.h"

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

// Stops the server on SIGINT or SIGTERM. The signals are blocked in every thread and
// taken here with sigwait, so nothing runs inside a signal handler.
void WatchForStop(HttpServer& http) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([&http, signals] {
    int received = 0;
    sigwait(&signals, &received);
    http.Stop();
  }).detach();
}

}  // namespace

int RunServe(const ServeOptions& options) {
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
  std::error_code ignored;
  std::filesystem::create_directories(env.images_dir, ignored);

  Result<std::unique_ptr<DatabasePool>> pool = DatabasePool::Open(options.db, kHttpWorkers);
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
  HttpOptions http_options;
  http_options.images_dir = env.images_dir.string();
  http_options.tls_cert = options.tls_cert;
  http_options.tls_key = options.tls_key;
  HttpServer http(router, http_options);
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
