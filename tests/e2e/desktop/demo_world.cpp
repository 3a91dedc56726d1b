#include "tests/e2e/desktop/demo_world.h"

#include <unistd.h>

#include <utility>
#include <variant>

namespace desktop {

namespace fs = std::filesystem;

DemoWorld::DemoWorld(const std::string& name, std::vector<std::string> extra_args)
    : dir_(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "data");
  DemoServerOptions options;
  options.binary = MATKA_SERVER_BINARY;
  options.database = dir_ / "demo.db";
  options.extra_args = std::move(extra_args);
  auto started = DemoServer::Start(options);
  if (auto* reason = std::get_if<std::string>(&started))
    error_ = *reason;
  else
    server_ = std::move(std::get<std::unique_ptr<DemoServer>>(started));
}

DemoWorld::~DemoWorld() {
  server_.reset();
  fs::remove_all(dir_);
}

}  // namespace desktop
