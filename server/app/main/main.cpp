// matka-server: the reference operator server (serve) and its console (admin).

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/log/stderr_sink.h"
#include "server/app/owner_only_files.h"
#include "server/app/programs.h"

// Picks the program by its first argument and passes it the rest, parsed into that program's own
// options. The umask and the log sink are set before either program runs, so files it creates
// later start out owner-only. A missing or unknown name, or options that fail to parse, print the
// usage and exit with 2.
int main(int argc, char** argv) {
  server::RestrictNewFilesToOwner();
  platform::Log::Instance().AddSink(std::make_shared<platform::StderrSink>());
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || (args[0] != "serve" && args[0] != "admin")) {
    std::cerr << server::kUsage;
    return 2;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "serve") {
    server::Result<server::ServeOptions> options = server::ParseServeOptions(rest);
    if (!options.ok()) {
      std::cerr << "error: " << options.error().message << "\n" << server::kUsage;
      return 2;
    }
    return server::RunServe(*options);
  }
  server::Result<server::AdminOptions> options = server::ParseAdminOptions(rest);
  if (!options.ok()) {
    std::cerr << "error: " << options.error().message << "\n" << server::kUsage;
    return 2;
  }
  return server::RunAdmin(*options);
}
