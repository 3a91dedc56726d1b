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
  // Accounts come first: the core's sessions refer to users, and PostgreSQL wants the
  // referenced table to exist.
  for (auto list : {AccountsMigrations, CoreMigrations, MarketsMigrations, BetsMigrations,
                    PaymentsMigrations, InboxMigrations}) {
    for (Migration& migration : list()) all.push_back(std::move(migration));
  }
  return all;
}

}  // namespace server
