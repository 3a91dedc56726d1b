/*
 * Puts the account commands and the payment commands on one table.
 */
#include "server/admin/operator/operator_commands.h"

namespace server {

void RegisterOperatorCommands(AdminCommands& commands) {
  RegisterAccountCommands(commands);
  RegisterPaymentCommands(commands);
}

}  // namespace server
