// The rules of ghara betting as pure functions: how one typed number scores, which pairs
// of inputs make an entry, and how the entries become the bet lines of the confirmation
// popups (ghara links, range digits) with their labels.
//
//   GharaScore s = ScoreGharaInput(20, " D123");       // kAccepted
//   std::vector<GharaLink> links = BuildGharaLinks(entries, /*openclose=*/1, markets);
//
// Threads: pure functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/market_records.h"
#include "client/ghara/ghara_records.h"

namespace client {

enum class GharaScore { kAccepted = 0, kEmpty = 1, kWrong = 2 };

// Game 20 (panna ghara): trimmed, one leading "D" dropped, then three characters that are
// a panna of the single, double or triple table ("000" for the triple 0). Any other game
// (digit ghara): exactly one character.
GharaScore ScoreGharaInput(int game, std::string_view text);

// A pair passes when its scores add up to less than 2: one number accepted, none wrong.
// The entry keeps the texts as typed, with "A" for an empty one.
std::optional<BetNumberGhara> GharaEntry(int game,
                                         int market,
                                         std::string_view open,
                                         std::string_view close);

// The first five characters of the market's name at 1-based position `market` of the
// cache; the whole name when shorter, empty when there is no such market.
std::string ShortName(const std::vector<Marketdata>& markets, int market);

struct GharaLink {
  BetData line;
  std::string start_label;
  std::string linked_label;
};

// The links of a ghara bet: the first entry is the start (its close number when its open
// is "A"); on an open-half entry its own close number is linked first; then each later
// entry gives its open link and, for an entry on either half, its close link.
std::vector<GharaLink> BuildGharaLinks(const std::vector<BetNumberGhara>& entries,
                                       int openclose,
                                       const std::vector<Marketdata>& markets);

struct RangeDigit {
  BetData1 line;
  std::string label;
};

// The digits of a range bet, each market's open digit before its close digit.
std::vector<RangeDigit> BuildRangeDigits(const std::vector<BetNumberGhara>& entries,
                                         const std::vector<Marketdata>& markets);

}  // namespace client
