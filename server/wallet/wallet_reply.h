// The balances reply `walletdataApi` that the live wallet and every accepted bet answer,
// and its "livewallet.php" variant that spells the winnings key "winamount".
//
//   return ArrayReply(WalletDataApiReply(*balances));
//
// Threads: plain values; any thread.
#pragma once

#include <string_view>

#include "server/accounts/wallet_ledger.h"
#include "server/core/json_writer.h"

namespace server {

// {"status":1,"wallet":..,"WinAmount":..,"UnclearWallet":..,"betamount":..,"message":..}
JsonObject WalletDataApiReply(const Balances& balances, std::string_view message = "");
// The same with the winnings under "winamount"; the caller appends "bets".
JsonObject WalletDataReply(const Balances& balances);

}  // namespace server
