// Wires every area into the program: the endpoints of all areas on one router and the
// admin commands of all areas on one command table.
//
//   RegisterAllEndpoints(router, env);
//   RegisterAllAdminCommands(commands);
//
// Threads: the main thread, before serving.
#pragma once

#include "server/admin/admin_commands.h"
#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterAllEndpoints(Router& router, const ServerEnvironment& env);
void RegisterAllAdminCommands(AdminCommands& commands);

}  // namespace server
