// Records an accepted bet: the request row and one row per line, and the debit of the
// wallet (deposit balance first, then winnings), all in the caller's transaction.
//
//   Transaction tx(db);
//   Result<Balances> after = RecordBet(db, user, request, bet, day, now);
//
// Threads: the thread that owns the connection, inside a Transaction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/accounts/wallet_ledger.h"
#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/sessions.h"
#include "server/games/bet_slip.h"

namespace server::bets {

// Which endpoint took the bet, as stored in bet_requests.kind.
enum class BetKind { kMainSlip = 1, kSpecial = 2, kGhara = 3 };

// What the request said besides its lines, kept for the operator.
struct BetRequestFacts {
  BetKind kind = BetKind::kMainSlip;
  int market_id = 0;
  int opneclose = 0;
  std::string market_halves;
  int64_t second = 0;
};

Result<Balances> RecordBet(Database& db,
                           UserId user,
                           const BetRequestFacts& facts,
                           const games::ValidatedBet& bet,
                           std::string_view day,
                           int64_t now_unix);

}  // namespace server::bets
