#include <filesystem>
#include <iostream>

#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "server/app/data_files.h"
#include "server/app/programs.h"
#include "server/core/database.h"

namespace server {

int RunAdmin(const AdminOptions& options) {
  ServerClock clock;
  if (options.now) {
    Result<ServerClock> started = ServerClock::StartingAt(*options.now);
    if (!started.ok()) {
      std::cerr << "error: " << started.error().message << "\n";
      return 2;
    }
    clock = *started;
  }
  AdminCommands commands;
  RegisterAllAdminCommands(commands);
  // Without a command the operator is asked what there is: the list needs no database.
  if (options.command.empty()) {
    std::cout << commands.Usage();
    return 0;
  }
  // A mistyped path must not quietly start an empty database.
  if (!Database::IsPostgresTarget(options.db) && !std::filesystem::exists(options.db)) {
    std::cerr << "error: database " << options.db << " does not exist\n";
    return 2;
  }
  Result<std::unique_ptr<Database>> db = Database::Open(options.db);
  if (!db.ok()) {
    // A PostgreSQL URI may carry a password, so only a file is named.
    std::string name = Database::IsPostgresTarget(options.db) ? "the database" : options.db;
    std::cerr << "error: cannot open " << name << ": " << db.error().detail << "\n";
    return 1;
  }
  if (Status s = ApplyMigrations(**db, AllMigrations()); !s.ok()) {
    std::cerr << "error: " << s.error().message << ": " << s.error().detail << "\n";
    return 1;
  }
  ServerEnvironment env;
  env.images_dir = ImagesFolderFor(options.db);
  env.settings_file = SettingsFileFor(options.db);
  AdminContext ctx{**db, clock, env};
  return commands.Run(ctx, options.command, std::cout, std::cerr);
}

}  // namespace server
