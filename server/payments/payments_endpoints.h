// The payment endpoints: "depostierequest.php", "depostiehis.php", "withrequest.php",
// "withdrawlhis.php", "transferequest.php" and "UnclearHistroy.php".
//
//   RegisterPaymentsEndpoints(router, env);
//
// Threads: register before the router is attached.
#pragma once

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterPaymentsEndpoints(Router& router, const ServerEnvironment& env);

// The unclear-wallet pair, in a file of its own.
void RegisterUnclearEndpoints(Router& router);

}  // namespace server
