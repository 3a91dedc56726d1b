// What `serve --demo` tells each area's seed function about the world it seeds: the
// server's clock (markets are spread around its current time), the demo user and the
// folder for generated images.
//
//   Status s = SeedMarketsDemo(db, world);
//
// Threads: seeding runs once on the main thread before the server listens.
#pragma once

#include <filesystem>
#include <string>

#include "server/core/server_clock.h"
#include "server/core/sessions.h"

namespace server {

struct DemoWorld {
  const ServerClock& clock;
  UserId demo_user = 0;
  std::string demo_mobile;
  std::filesystem::path images_dir;
};

}  // namespace server
