/*
 * Puts the sign-in and profile handlers on one router; only sign-in needs env.
 */
#include "server/accounts/accounts_endpoints.h"

namespace server {

void RegisterAccountsEndpoints(Router& router, const ServerEnvironment& env) {
  RegisterSignInEndpoints(router, env);
  RegisterProfileEndpoints(router);
}

}  // namespace server
