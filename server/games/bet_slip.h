// Turns what a bet endpoint received into validated lines: the game type is one the
// endpoint takes, every number passes its game's rule, every line meets the minimum
// and the amount sent equals what the lines and market-halves add up to.
//
//   Result<ValidatedBet> bet = ValidateMainSlip(3, select_btn, "31", Rupees(30));
//   for (const PlacedLine& line : bet->lines) ...   // bet->total is the debit
//
// Threads: pure functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/money.h"
#include "server/core/result.h"
#include "server/games/game_type.h"
#include "server/games/market_half.h"

namespace server::games {

inline constexpr Paise kMinLineAmount = Rupees(5);
inline constexpr Paise kMinRangeAmount = Rupees(10);

// One number on one market-half: what is stored and later settled.
struct PlacedLine {
  MarketHalf on;
  std::string number;  // as kept (number_rules.h); a ghara link shows both: "123-789"
  int64_t number_value = 0;
  Paise amount = 0;
  // Ghara lines: the market-half and number tied to the start number.
  std::optional<MarketHalf> link_on;
  std::string link_number;
};

struct ValidatedBet {
  const GameType* type = nullptr;
  std::vector<PlacedLine> lines;
  Paise total = 0;
  // Every market-half the bet names; each must still take bets.
  std::vector<MarketHalf> halves;
};

// "betplace.php": the lines of "SelectBtn" on every market-half of "MarketCount".
Result<ValidatedBet> ValidateMainSlip(int game_type,
                                      std::string_view select_btn,
                                      std::string_view market_count,
                                      Paise amount);

// "betplacedf.php": the typed numbers of "marketjsom" on every market-half of
// "MarketCount". The client sends the total rounded to whole rupees (halves to even);
// that or the exact total is accepted, and the exact total of the stakes is debited.
Result<ValidatedBet> ValidateSpecialBet(int game_type,
                                        std::string_view marketjsom,
                                        std::string_view market_count,
                                        Paise amount);

// "gharabetting.php": ghara links (11, 20) sharing one stake each, or a range bet (25)
// whose one stake covers every digit. `entered` is the market and half the bet was
// entered from ("market", "opneclose").
Result<ValidatedBet> ValidateGharaBet(int game_type,
                                      std::string_view select_btn,
                                      MarketHalf entered,
                                      Paise amount);

// Rounds to whole rupees with halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
Paise RoundToRupeesHalfEven(Paise paise);

}  // namespace server::games
