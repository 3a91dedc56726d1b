/*
 * Supplies the single migration that creates the catalog's tables. The constraints sit in the SQL,
 * so a bad write fails in the database whichever code issues it.
 */
#include "server/markets/schema.h"

namespace server {

// The GLOB checks test shape more than range: "29:59" passes as a time. A CHECK also passes on
// NULL, which lets a result row exist with just one panna declared. The singleton check limits
// payment_details to one row.
std::vector<Migration> MarketsMigrations() {
  return {
      {"markets-001", R"sql(
CREATE TABLE markets (
  id INTEGER PRIMARY KEY CHECK (id >= 1),
  name TEXT NOT NULL CHECK (length(name) BETWEEN 1 AND 60),
  -- HH:mm of the server's local day: betting on the open half ends at open_time,
  -- on the close half at close_time.
  open_time TEXT NOT NULL CHECK (open_time GLOB '[0-2][0-9]:[0-5][0-9]'),
  close_time TEXT NOT NULL CHECK (close_time GLOB '[0-2][0-9]:[0-5][0-9]')
);

-- One row per market and local day once either half has been declared.
CREATE TABLE market_results (
  market_id INTEGER NOT NULL REFERENCES markets(id),
  day TEXT NOT NULL CHECK (day GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
  open_panna TEXT CHECK (open_panna GLOB '[0-9][0-9][0-9]'),
  close_panna TEXT CHECK (close_panna GLOB '[0-9][0-9][0-9]'),
  PRIMARY KEY (market_id, day)
) WITHOUT ROWID;

CREATE TABLE game_rules (
  id INTEGER PRIMARY KEY CHECK (id >= 1),
  text TEXT NOT NULL
);

CREATE TABLE payment_details (
  singleton INTEGER PRIMARY KEY CHECK (singleton = 1),
  upi_id TEXT NOT NULL,
  payee_name TEXT NOT NULL,
  qr_image TEXT NOT NULL
);

CREATE TABLE catalog_images (
  name TEXT PRIMARY KEY CHECK (name GLOB '[a-z0-9]*.png'),
  png BLOB NOT NULL
) WITHOUT ROWID;
)sql"},
  };
}

}  // namespace server
