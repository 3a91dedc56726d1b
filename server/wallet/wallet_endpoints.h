// The live wallet: "livewalletdata.php" (balances, when the Lobby opens) and
// "livewallet.php" (balances with the summary of today's bets, on every refresh).
//
//   RegisterWalletEndpoints(router, env);
//
// Threads: register before the router is attached.
#pragma once

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterWalletEndpoints(Router& router, const ServerEnvironment& env);

}  // namespace server
