// The bets area's operator commands:
//   matka-server admin --db FILE settle-line --id N --won [--amount A] | --lost
// settles one pending bet line by hand (ghara, range and CP sangam lines, or any line
// a result never decided); a won line pays --amount rupees, else its stake times the
// rate of its game from the settings file.
//   matka-server admin --db FILE user --mobile M [--bets N]
// lists the user's balances and last N bet lines (10 unless given).
//
//   RegisterBetsAdminCommands(commands);
//
// Threads: the main thread of the admin program.
#pragma once

#include "server/admin/admin_commands.h"

namespace server {

void RegisterBetsAdminCommands(AdminCommands& commands);

}  // namespace server
