// The operator's inbox and slider commands: `message` (to one user, or to every user
// with --mobile all) and `slide` (adds a PNG file to the slider).
//
//   RegisterInboxAdminCommands(commands);
//   // matka-server admin --db FILE message --mobile 9876543210 --title T --text X
//
// Threads: the main thread of the admin program.
#pragma once

#include "server/admin/admin_commands.h"

namespace server {

void RegisterInboxAdminCommands(AdminCommands& commands);

}  // namespace server
