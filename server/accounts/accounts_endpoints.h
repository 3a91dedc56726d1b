// The account endpoints: sign-in ("validatetoken.php", "loginpass.php",
// "playasguestlogin.php"), registration ("register.php", "registerotp.php"), recovery
// ("forgetmobile.php", "forgetotp.php") and profile changes ("passwrodch.php",
// "changebank.php", "changeupid.php").
//
//   RegisterAccountsEndpoints(router, env);
//
// Threads: register before the router is attached.
#pragma once

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server {

void RegisterAccountsEndpoints(Router& router, const ServerEnvironment& env);

// Parts of the above, each in its own file.
void RegisterSignInEndpoints(Router& router, const ServerEnvironment& env);
void RegisterProfileEndpoints(Router& router);

}  // namespace server
