/*
 * Calls the registration function of each area, once for endpoints and once for admin commands.
 * The two lists do not match one to one: account and payment commands both arrive through
 * RegisterOperatorCommands, and a new area has to be added to each list it needs.
 */
#include "server/app/all_areas.h"

#include "server/accounts/accounts_endpoints.h"
#include "server/admin/operator/operator_commands.h"
#include "server/bets/bet_endpoints.h"
#include "server/bets/bets_admin_commands.h"
#include "server/history/history_endpoints.h"
#include "server/inbox/inbox_admin.h"
#include "server/inbox/inbox_endpoints.h"
#include "server/markets/admin/markets_admin.h"
#include "server/markets/markets_endpoints.h"
#include "server/payments/payments_endpoints.h"
#include "server/wallet/wallet_endpoints.h"

namespace server {

void RegisterAllEndpoints(Router& router, const ServerEnvironment& env) {
  RegisterAccountsEndpoints(router, env);
  RegisterWalletEndpoints(router, env);
  RegisterMarketsEndpoints(router, env);
  RegisterBetsEndpoints(router, env);
  RegisterPaymentsEndpoints(router, env);
  RegisterHistoryEndpoints(router, env);
  RegisterInboxEndpoints(router, env);
}

// The areas share one table in which a later registration replaces an earlier one of the same
// name, so command names must differ across areas.
void RegisterAllAdminCommands(AdminCommands& commands) {
  RegisterOperatorCommands(commands);
  RegisterMarketsAdminCommands(commands);
  RegisterBetsAdminCommands(commands);
  RegisterInboxAdminCommands(commands);
}

}  // namespace server
