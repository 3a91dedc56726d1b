// The catalog's read endpoints: "market.php", "calendar.php", "getpanna.php",
// "getrules.php" and "qrcode.php", plus the QR picture under /images/.
//
//   RegisterMarketsEndpoints(router, env);
//
// Threads: register before the router is attached.
#pragma once

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterMarketsEndpoints(Router& router, const ServerEnvironment& env);

}  // namespace server
