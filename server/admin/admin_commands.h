// The operator's console commands: `matka-server admin --db FILE <command> --arg v ...`.
// Each area registers its own; a command prints one line saying what it did, or a
// clear error, and the program exits non-zero on an error.
//
//   commands.Register("credit", "--mobile M --amount A", [](AdminContext& ctx,
//       const AdminArgs& args) -> Result<std::string> { ... return "credited ..."; });
//   int exit_code = commands.Run(db, clock, env, {"credit", "--mobile", ...}, out, err);
//
// Threads: the main thread of the admin program.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "server/admin/admin_args.h"
#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/server_clock.h"
#include "server/core/server_environment.h"

namespace server {

struct AdminContext {
  Database& db;
  const ServerClock& clock;
  const ServerEnvironment& env;
};

// The line to print on success; an Error whose message is the error line.
using AdminHandler = std::function<Result<std::string>(AdminContext&, const AdminArgs&)>;

class AdminCommands {
 public:
  // `switches` are the command's arguments that take no value (`--won`).
  void Register(std::string name, std::string usage, AdminHandler handler,
                std::vector<std::string> switches = {});

  // `words` starts with the command name. Returns the exit code: 0 done, 2 bad
  // arguments or refused.
  int Run(AdminContext& ctx, const std::vector<std::string>& words, std::ostream& out,
          std::ostream& err) const;

  // One line per command: name and usage.
  std::string Usage() const;

 private:
  struct Command {
    std::string usage;
    AdminHandler handler;
    std::vector<std::string> switches;
  };
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace server
