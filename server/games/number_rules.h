// Which texts are valid numbers for a game type, and the one form each is kept in:
// anks as one digit, jodis and pannas zero-padded ("05", "000"), sangams as their
// parts joined by "-" ("123-5", "123-456").
//
//   Result<BetNumber> n = CheckNumber(*FindGameType(2), "5", NumberSource::kMainSlip);
//   n->text == "05";  n->value == 5
//
// Threads: pure functions; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/core/result.h"
#include "server/games/game_type.h"

namespace server::games {

enum class NumberSource {
  kMainSlip,         // "SelectBtn" of "betplace.php": grid numbers plain, generated as made
  kSpecialDocument,  // "marketjsom" of "betplacedf.php": typed by the user
};

struct BetNumber {
  std::string text;   // the kept form
  int64_t value = 0;  // its digits read as one number
};

Result<BetNumber> CheckNumber(const GameType& type, std::string_view text, NumberSource source);

}  // namespace server::games
