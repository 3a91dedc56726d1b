// The three bet endpoints: "betplace.php" (the main slip), "betplacedf.php" (the
// special game's typed numbers) and "gharabetting.php" (ghara and range bets). Each
// checks the token, the game type, every number, the minimums and the sum, that every
// market-half named still takes bets, then debits the wallet and records every line in
// one transaction, and answers the new balances as a `walletdataApi` array.
//
//   RegisterBetsEndpoints(router, env);
//
// Threads: handlers run on the HTTP server's workers, each on its own connection.
#pragma once

#include <array>
#include <string_view>

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

// The names above, for the metrics that count bets by outcome.
inline constexpr std::array<std::string_view, 3> kBetEndpoints = {"betplace.php", "betplacedf.php",
                                                                  "gharabetting.php"};

void RegisterBetsEndpoints(Router& router, const ServerEnvironment& env);

}  // namespace server
