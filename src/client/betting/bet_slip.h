// The bet slip's computations: which grid amounts count, the bet lines built from the grid or
// from the generated numbers, the preview rows, the totals and the texts of the request.
//
//   GridSlip slip = BetLinesFromGrid(amount_texts, singlepanna);  // 10 on 127, 20 on 136
//   std::string codes = MarketCountText(state.AddMarketbett);    // "31,52"
//
// Threads: pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/betting/bet_records.h"
#include "client/foundation/betting_state.h"
#include "client/foundation/game_catalog.h"

namespace client {

// The smallest stake the preview and the generator accept.
inline constexpr std::int64_t kMinimumStake = 5;

// A grid amount field's stake: its text as a whole number other than 0. Anything else
// ("4.5", "-10", "ten", empty) is skipped by the preview and the submission alike.
std::optional<std::int64_t> ReadGridAmount(std::string_view text);

// How the slip writes a number: two digits for jodi games, three for panna games (RONLY
// included), otherwise plain.
std::string SlipNumberText(int number, NumberWriting zeronumber);

struct GridSlip {
  std::vector<BetNumber> lines;  // numbers in plain decimal: jodi 05 is "5", triple 000 is "0"
  std::int64_t betamount = 0;    // for one market-half
};

// The lines of the grid's amounts: field i stakes on entry i of `activearray`.
GridSlip BetLinesFromGrid(std::span<const std::string> amount_texts,
                          std::span<const int> activearray);

struct PreviewRow {
  int line = 0;  // counting from 1
  std::int64_t amount = 0;
  std::string half;    // "Open" or "Close"
  std::string number;  // as the slip writes it
};

struct PreviewSlip {
  std::vector<PreviewRow> rows;
  std::int64_t betamount = 0;  // the sum of the rows' amounts
  // The walk stopped at an amount below kMinimumStake: the rows before it stay, but the totals
  // are not written and the preview is not opened.
  bool below_minimum = false;
};

PreviewSlip BuildPreview(std::span<const std::string> amount_texts,
                         std::span<const int> activearray,
                         NumberWriting zeronumber,
                         int openclose);

// The lines of the generated numbers, each staking `pointBet` on the number as generated.
std::vector<BetNumber> BetLinesFromGenerated(const BettingState& state);
// Market-halves times generated numbers times `pointBet`.
std::int64_t GeneratedBetAmount(const BettingState& state);

// The "amount" of a grid bet: the stakes for one market-half times the market-halves, in the
// float the request writes. The grid's total on screen is this same figure.
float GridBetAmount(float per_market_amount, std::size_t halves);

// The code of a market-half: the market id followed by 1 (open) or 2 (close), as 31 or 122.
// Empty when the digits do not fit an int.
std::optional<int> MarketHalfCode(int market, int half);

// The codes in decimal, joined by "," without spaces: "31,52".
std::string MarketCountText(std::span<const int> codes);


}  // namespace client
