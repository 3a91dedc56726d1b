#include "server/wallet/wallet_reply.h"

#include "server/core/reply.h"

namespace server {
namespace {

// The two records spell the winnings key differently; the client reads each by its
// exact name.
JsonObject BalancesReply(const Balances& balances,
                         std::string_view winnings_key,
                         std::string_view message) {
  JsonObject reply;
  reply.Int("status", kStatusAccepted)
      .Money("wallet", balances.deposit)
      .Money(winnings_key, balances.winnings)
      .Money("UnclearWallet", balances.unclear)
      .Money("betamount", balances.at_stake)
      .Text("message", message);
  return reply;
}

}  // namespace

JsonObject WalletDataApiReply(const Balances& balances, std::string_view message) {
  return BalancesReply(balances, "WinAmount", message);
}

JsonObject WalletDataReply(const Balances& balances) {
  return BalancesReply(balances, "winamount", "");
}

}  // namespace server
