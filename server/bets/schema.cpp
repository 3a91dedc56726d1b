/*
 * Supplies the DDL of the bet tables as one named migration. A request row records a single debit,
 * while its lines each carry their own stake and move from pending to won or lost. Lines repeat
 * the user, game type and market of their request, which lets settlement read bet_lines without a
 * join.
 */
#include "server/bets/schema.h"

namespace server {

// The users table must exist before this runs, and bet_requests is created before bet_lines
// because the lines reference it. The bet_lines_pending index has the columns settlement filters
// on by equality: market_id, day and status.
std::vector<Migration> BetsMigrations() {
  // The SQL comments sit inside the raw string, so they are part of the migration's text and not
  // C++ comments.
  return {
      {"bets-001", R"sql(
-- One accepted request of "betplace.php" (kind 1), "betplacedf.php" (kind 2) or
-- "gharabetting.php" (kind 3). amount is what the wallet was debited.
CREATE TABLE bet_requests (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)),
  game_type INTEGER NOT NULL CHECK (game_type BETWEEN 1 AND 26),
  market_id INTEGER NOT NULL,
  opneclose INTEGER NOT NULL,
  -- The market-half codes the bet covers, as sent ("31,52").
  market_halves TEXT NOT NULL,
  -- The second CP of game type 26; 0 otherwise.
  second INTEGER NOT NULL DEFAULT 0,
  amount INTEGER NOT NULL CHECK (amount > 0),
  created_at INTEGER NOT NULL
);
CREATE INDEX bet_requests_by_user ON bet_requests(user_id, id);

-- One number on one market-half. status: 0 pending, 1 won, 2 lost (the history
-- filter's three states). day is the server's local date when the bet was placed,
-- the day whose result settles it.
CREATE TABLE bet_lines (
  id INTEGER PRIMARY KEY,
  request_id INTEGER NOT NULL REFERENCES bet_requests(id),
  user_id INTEGER NOT NULL REFERENCES users(id),
  game_type INTEGER NOT NULL CHECK (game_type BETWEEN 1 AND 26),
  market_id INTEGER NOT NULL,
  half INTEGER NOT NULL CHECK (half IN (1, 2)),
  day TEXT NOT NULL CHECK (day GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
  -- The number as the history shows it ("127", "05", "123-456", "3:4-7" ...).
  number TEXT NOT NULL CHECK (length(number) BETWEEN 1 AND 128),
  -- The number's value where it is one (ank, jodi, panna, sangam); else 0.
  number_value INTEGER NOT NULL DEFAULT 0,
  -- Ghara lines: the linked market-half and number; NULL for every other line.
  link_market_id INTEGER,
  link_half INTEGER CHECK (link_half IN (1, 2)),
  link_number TEXT,
  amount INTEGER NOT NULL CHECK (amount > 0),
  status INTEGER NOT NULL DEFAULT 0 CHECK (status IN (0, 1, 2)),
  winning INTEGER NOT NULL DEFAULT 0 CHECK (winning >= 0),
  created_at INTEGER NOT NULL,
  settled_at INTEGER
);
CREATE INDEX bet_lines_by_user ON bet_lines(user_id, id);
CREATE INDEX bet_lines_pending ON bet_lines(market_id, day, status);
)sql"},
  };
}

}  // namespace server
