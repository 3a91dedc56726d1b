#include "server/accounts/schema.h"

namespace server {

std::vector<Migration> AccountsMigrations() {
  return {
      {"accounts-001",
       // Payout details read "0" until entered: the client treats "0" as not entered.
       "CREATE TABLE users ("
       " id INTEGER PRIMARY KEY,"
       " mobile TEXT NOT NULL UNIQUE,"
       " name TEXT NOT NULL DEFAULT '',"
       " email TEXT NOT NULL DEFAULT '',"
       " image TEXT NOT NULL DEFAULT '',"
       " password_hash TEXT,"
       " is_guest INTEGER NOT NULL DEFAULT 0,"
       " promocode TEXT NOT NULL DEFAULT '',"
       " referred_by TEXT NOT NULL DEFAULT '',"
       " push_key TEXT NOT NULL DEFAULT '',"
       " deposit_paise INTEGER NOT NULL DEFAULT 0 CHECK (deposit_paise >= 0),"
       " winnings_paise INTEGER NOT NULL DEFAULT 0 CHECK (winnings_paise >= 0),"
       " unclear_paise INTEGER NOT NULL DEFAULT 0 CHECK (unclear_paise >= 0),"
       " at_stake_paise INTEGER NOT NULL DEFAULT 0 CHECK (at_stake_paise >= 0),"
       " deposit_limit_paise INTEGER NOT NULL DEFAULT 10000 CHECK (deposit_limit_paise >= 0),"
       " withdraw_limit_rupees INTEGER NOT NULL DEFAULT 500 CHECK (withdraw_limit_rupees >= 0),"
       " upi_id TEXT NOT NULL DEFAULT '0',"
       " upi_holder TEXT NOT NULL DEFAULT '0',"
       " bank_account TEXT NOT NULL DEFAULT '0',"
       " bank_holder TEXT NOT NULL DEFAULT '0',"
       " bank_ifsc TEXT NOT NULL DEFAULT '0',"
       " bank_name TEXT NOT NULL DEFAULT '0',"
       " created_at INTEGER NOT NULL);"
       // Every change of a balance is one row; each balance equals the sum of its deltas.
       "CREATE TABLE ledger ("
       " id INTEGER PRIMARY KEY,"
       " user_id INTEGER NOT NULL REFERENCES users(id),"
       " kind TEXT NOT NULL,"
       " deposit_delta INTEGER NOT NULL DEFAULT 0,"
       " winnings_delta INTEGER NOT NULL DEFAULT 0,"
       " unclear_delta INTEGER NOT NULL DEFAULT 0,"
       " at_stake_delta INTEGER NOT NULL DEFAULT 0,"
       " reference TEXT NOT NULL DEFAULT '',"
       " created_at INTEGER NOT NULL);"
       "CREATE INDEX ledger_by_user ON ledger(user_id);"
       // Codes and references are stored hashed; `shown_code` is filled only in demo and
       // test mode so that `admin otps` can list it.
       "CREATE TABLE one_time_codes ("
       " id INTEGER PRIMARY KEY,"
       " purpose TEXT NOT NULL CHECK (purpose IN ('register', 'recover')),"
       " mobile TEXT NOT NULL,"
       " code_hash TEXT NOT NULL,"
       " reference_hash TEXT UNIQUE,"
       " password_hash TEXT,"
       " promocode TEXT NOT NULL DEFAULT '',"
       " attempts INTEGER NOT NULL DEFAULT 0,"
       " used INTEGER NOT NULL DEFAULT 0,"
       " shown_code TEXT,"
       " created_at INTEGER NOT NULL,"
       " expires_at INTEGER NOT NULL);"
       "CREATE INDEX one_time_codes_by_mobile ON one_time_codes(mobile, purpose);"
       "CREATE TABLE sign_in_failures ("
       " mobile TEXT PRIMARY KEY,"
       " failures INTEGER NOT NULL,"
       " window_start INTEGER NOT NULL);"},
      {"accounts-002",
       // Recent events that limits count: guest accounts and codes per client address,
       // codes overall, wrong recovery codes and recovery locks per number.
       "CREATE TABLE rate_events ("
       " kind TEXT NOT NULL,"
       " subject TEXT NOT NULL,"
       " created_at INTEGER NOT NULL);"
       "CREATE INDEX rate_events_by_subject ON rate_events(kind, subject, created_at);"
       "CREATE INDEX rate_events_by_age ON rate_events(created_at);"},
  };
}

}  // namespace server
