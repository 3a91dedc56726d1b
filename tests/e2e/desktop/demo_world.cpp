/*
 * Creates the client's data folder and starts the demo server on a database beside it.
 */
#include "tests/e2e/desktop/demo_world.h"

#include <utility>
#include <variant>

namespace desktop {

DemoWorld::DemoWorld(std::vector<std::string> extra_args) {
  std::filesystem::create_directories(dir_.FilePath("data"));
  DemoServerOptions options;
  options.binary = MATKA_SERVER_BINARY;
  options.database = dir_.FilePath("demo.db");
  options.extra_args = std::move(extra_args);
  auto started = DemoServer::Start(options);
  // Start returns either a reason or a server, so only one of the two members is assigned.
  if (auto* reason = std::get_if<std::string>(&started))
    error_ = *reason;
  else
    server_ = std::move(std::get<std::unique_ptr<DemoServer>>(started));
}

}  // namespace desktop
