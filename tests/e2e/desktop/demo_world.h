// The reference server in demo mode with its database in a fresh folder of its own, for
// tests that drive matka-client against it. The folder goes with the world.
//
//   DemoWorld world{"matka-settings-e2e", {"--demo-password", "p"}};
//   ASSERT_NE(world.server(), nullptr) << world.error();
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/demo_server.h"

namespace desktop {

class DemoWorld {
 public:
  // Empties `<temp>/<name>-<pid>`, with a "data" folder for the client, and starts the
  // server on "demo.db" there with `extra_args`.
  DemoWorld(const std::string& name, std::vector<std::string> extra_args);
  ~DemoWorld();
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // Null when the server did not start; error() says why.
  DemoServer* server() const { return server_.get(); }
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<DemoServer> server_;
  std::string error_;
};

}  // namespace desktop
