// The operator's catalog commands: add-market, edit-market, result, rules and
// payment-details. `result` records a half's panna and settles that half's bets in the
// same transaction, so a declared result never exists without its payouts.
//
//   RegisterMarketsAdminCommands(commands);
//   // matka-server admin --db FILE result --market 3 --open 127
//
// Threads: the main thread of the admin program.
#pragma once

#include "server/admin/admin_commands.h"

namespace server {

void RegisterMarketsAdminCommands(AdminCommands& commands);

}  // namespace server
