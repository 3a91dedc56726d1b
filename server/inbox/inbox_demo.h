// The demo world's inbox and slider: three messages for the demo user and three
// generated slide pictures.
//
//   Status s = SeedInboxDemo(db, world);
//
// Threads: the main thread, once, before the server listens.
#pragma once

#include "server/core/database.h"
#include "server/core/demo_world.h"
#include "server/core/result.h"

namespace server {

Status SeedInboxDemo(Database& db, const DemoWorld& world);

}  // namespace server
