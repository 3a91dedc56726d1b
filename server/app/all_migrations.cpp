#include "server/app/all_migrations.h"

#include "server/accounts/schema.h"
#include "server/bets/schema.h"
#include "server/core/schema.h"
#include "server/inbox/schema.h"
#include "server/markets/schema.h"
#include "server/payments/schema.h"

namespace server {

std::vector<Migration> AllMigrations() {
  std::vector<Migration> all;
  for (auto list : {CoreMigrations, AccountsMigrations, MarketsMigrations, BetsMigrations,
                    PaymentsMigrations, InboxMigrations}) {
    for (Migration& migration : list()) all.push_back(std::move(migration));
  }
  return all;
}

}  // namespace server
