// The core's admin commands: wallet credits, pending one-time codes, the operator's
// contact and announcement settings, and decisions on deposit and withdrawal requests.
//
//   RegisterOperatorCommands(commands);
//   // matka-server admin --db FILE credit --mobile 9876543210 --amount 500
//
// Threads: the admin program's main thread.
#pragma once

#include "server/admin/admin_commands.h"

namespace server {

void RegisterOperatorCommands(AdminCommands& commands);

// Parts of the above, each in its own file.
void RegisterAccountCommands(AdminCommands& commands);
void RegisterPaymentCommands(AdminCommands& commands);

}  // namespace server
