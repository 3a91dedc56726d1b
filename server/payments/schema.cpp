#include "server/payments/schema.h"

namespace server {

std::vector<Migration> PaymentsMigrations() {
  return {
      {"payments-001",
       // state: 0 pending, 1 approved, 3 rejected (the client's request states).
       "CREATE TABLE deposit_requests ("
       " id INTEGER PRIMARY KEY,"
       " user_id INTEGER NOT NULL REFERENCES users(id),"
       " amount_paise INTEGER NOT NULL CHECK (amount_paise > 0),"
       // A payment's transaction id may back one deposit only.
       " transaction_id TEXT NOT NULL UNIQUE COLLATE NOCASE,"
       " state INTEGER NOT NULL DEFAULT 0 CHECK (state IN (0, 1, 3)),"
       " created_at INTEGER NOT NULL,"
       " decided_at INTEGER);"
       "CREATE INDEX deposit_requests_by_user ON deposit_requests(user_id, id);"
       // The amount leaves the winnings balance when requested and comes back on
       // rejection, so a pending request cannot be spent twice.
       "CREATE TABLE withdrawal_requests ("
       " id INTEGER PRIMARY KEY,"
       " user_id INTEGER NOT NULL REFERENCES users(id),"
       " amount_paise INTEGER NOT NULL CHECK (amount_paise > 0),"
       " tax_paise INTEGER NOT NULL DEFAULT 0 CHECK (tax_paise >= 0),"
       " method TEXT NOT NULL,"
       " state INTEGER NOT NULL DEFAULT 0 CHECK (state IN (0, 1, 3)),"
       " created_at INTEGER NOT NULL,"
       " decided_at INTEGER);"
       "CREATE INDEX withdrawal_requests_by_user ON withdrawal_requests(user_id, id);"},
  };
}

}  // namespace server
