// The inbox and slider endpoints: "getmail.php", "deletemail.php", "imageslider.php",
// and the slide pictures under /images/.
//
//   RegisterInboxEndpoints(router, env);
//
// Threads: register before the router is attached.
#pragma once

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterInboxEndpoints(Router& router, const ServerEnvironment& env);

}  // namespace server
