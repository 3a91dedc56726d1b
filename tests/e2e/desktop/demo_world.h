// The reference server in demo mode with its database in a fresh folder of its own, for
// tests that drive matka-client against it. The folder goes with the world.
//
//   DemoWorld world{{"--demo-password", "p"}};
//   ASSERT_NE(world.server(), nullptr) << world.error();
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/demo_server.h"
#include "tests/support/temp_dir.h"

namespace desktop {

class DemoWorld {
 public:
  // A fresh folder with a "data" folder for the client, and the server started on
  // "demo.db" there with `extra_args`.
  explicit DemoWorld(std::vector<std::string> extra_args);

  const std::filesystem::path& dir() const { return dir_.Path(); }
  // Null when the server did not start; error() says why.
  DemoServer* server() const { return server_.get(); }
  const std::string& error() const { return error_; }

 private:
  platform::TempDir dir_;  // first: the server stops before its folder goes
  std::unique_ptr<DemoServer> server_;
  std::string error_;
};

}  // namespace desktop
