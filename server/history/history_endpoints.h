// The bet history endpoint "mybirds.php": a page of the user's bet lines narrowed by
// the screen's filter text, which is parsed strictly and bound, never run as SQL.
//
//   RegisterHistoryEndpoints(router, env);
//
// Threads: register before the router is attached.
#pragma once

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterHistoryEndpoints(Router& router, const ServerEnvironment& env);

}  // namespace server
