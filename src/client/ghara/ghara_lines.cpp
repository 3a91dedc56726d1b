/*
 * Scores typed numbers, turns an acceptable pair into an entry, and expands a list of entries into
 * bet lines with display labels. ScoreGharaInput decides whether GharaEntry yields an entry; a
 * list of entries then goes to BuildGharaLinks or BuildRangeDigits. A half without a number
 * travels as kAbsentHalf, and both builders test for that text to leave the half out. Market ids
 * are 1-based and carried as decimal text, so the builders parse them back before looking up a
 * name.
 */
#include "client/ghara/ghara_lines.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "client/foundation/game_catalog.h"
#include "client/foundation/panna_tables.h"
#include "client/foundation/whole_number.h"

namespace client {

namespace {

constexpr std::size_t kShortNameLength = 5;
constexpr std::size_t kPannaLength = 3;

// Every panna written with three digits, the triple 0 as "000".
const std::set<std::string, std::less<>>& AcceptedPannas() {
  // Built once, on the first call. The transparent comparator lets a string_view be looked up
  // without making a string.
  static const std::set<std::string, std::less<>> pannas = [] {
    std::set<std::string, std::less<>> all;
    auto add = [&all](int panna) {
      std::string text = std::to_string(panna);
      // Pads on the left: 0 becomes "000" and 123 stays as it is. The min keeps the unsigned
      // subtraction from wrapping if a text were longer than three.
      all.insert(std::string(kPannaLength - std::min(kPannaLength, text.size()), '0') + text);
    };
    std::for_each(singlepanna.begin(), singlepanna.end(), add);
    std::for_each(doublepanna.begin(), doublepanna.end(), add);
    std::for_each(triple.begin(), triple.end(), add);
    return all;
  }();
  return pannas;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string TypedOrAbsent(std::string_view text) {
  return text.empty() ? std::string(kAbsentHalf) : std::string(text);
}

// Text that does not read as a number gives 0, for which ShortName returns an empty name.
int MarketOf(const BetNumberGhara& entry) {
  return ReadWholeNumber(entry.market).value_or(0);
}

}  // namespace

GharaScore ScoreGharaInput(int game, std::string_view text) {
  if (game == game_code::kDpCommon) {
    text = Trimmed(text);
    // The trim comes first so that " D123" still loses its D and leaves "123". A lone "D" ends up
    // empty and scores kEmpty, not kWrong.
    if (!text.empty() && text.front() == 'D')
      text.remove_prefix(1);
    if (text.empty())
      return GharaScore::kEmpty;
    return text.size() == kPannaLength && AcceptedPannas().contains(text) ? GharaScore::kAccepted
                                                                          : GharaScore::kWrong;
  }
  if (text.empty())
    return GharaScore::kEmpty;
  return text.size() == 1 ? GharaScore::kAccepted : GharaScore::kWrong;
}

std::optional<BetNumberGhara> GharaEntry(int game,
                                         int market,
                                         std::string_view open,
                                         std::string_view close) {
  // The sum relies on the enum's values: accepted with empty is 0 + 1 and passes, while two
  // empties (1 + 1) or accepted with wrong (0 + 2) reach 2 and fail.
  const int score = static_cast<int>(ScoreGharaInput(game, open)) +
                    static_cast<int>(ScoreGharaInput(game, close));
  if (score >= 2)
    return std::nullopt;
  return BetNumberGhara{std::to_string(market), TypedOrAbsent(open), TypedOrAbsent(close)};
}

std::string ShortName(const std::vector<Marketdata>& markets, int market) {
  // The test for less than 1 must come first: a negative id cast to size_t would become huge, and
  // 0 would wrap in the index below.
  if (market < 1 || static_cast<std::size_t>(market) > markets.size())
    return {};
  return markets[static_cast<std::size_t>(market) - 1].marketname.substr(0, kShortNameLength);
}

std::vector<GharaLink> BuildGharaLinks(const std::vector<BetNumberGhara>& entries,
                                       int openclose,
                                       const std::vector<Marketdata>& markets) {
  std::vector<GharaLink> links;
  if (entries.empty())
    return links;
  const BetNumberGhara& start = entries.front();
  // The start is always the first entry, so the order of entries matters. Its open number wins
  // when both halves are filled.
  const bool start_on_close = start.Open == kAbsentHalf;
  const std::string& start_number = start_on_close ? start.Close : start.Open;
  const std::string start_label = ShortName(markets, MarketOf(start)) + ".." + start_number +
                                  (start_on_close ? " (CL)" : " (OP)");
  auto link = [&](const BetNumberGhara& entry, const std::string& number, int close1) {
    const std::string suffix = close1 == 1 ? " (OP)" : "(CL)";
    // The two halves are coded differently: the start's as text "0" or "1", the linked one as the
    // integer 1 or 2. A start of market 3 with open "123", linked to market 5's open "789", gives
    // {"3", "123", "0", "5", "789", 1}.
    links.push_back(GharaLink{BetData{start.market, start_number, start_on_close ? "1" : "0",
                                      entry.market, number, close1},
                              start_label,
                              ShortName(markets, MarketOf(entry)) + ".." + number + suffix});
  };
  // Here the start market is linked to itself: open "4" and close "7" give a line from 4 to 7 with
  // close1 2. With a single entry this is the only possible link; otherwise the result is empty.
  if (openclose == 1 && start.Open != kAbsentHalf && start.Close != kAbsentHalf)
    link(start, start.Close, 2);
  for (std::size_t k = 1; k < entries.size(); ++k) {
    const BetNumberGhara& entry = entries[k];
    if (entry.Open != kAbsentHalf)
      link(entry, entry.Open, 1);
    if (entry.Close != kAbsentHalf && (openclose == 1 || openclose == 2))
      link(entry, entry.Close, 2);
  }
  return links;
}

std::vector<RangeDigit> BuildRangeDigits(const std::vector<BetNumberGhara>& entries,
                                         const std::vector<Marketdata>& markets) {
  std::vector<RangeDigit> digits;
  for (const BetNumberGhara& entry : entries) {
    const int market = MarketOf(entry);
    // Only the sent id is shifted: market 5 goes out as "4", while its label still uses name
    // number 5.
    const std::string sent_market = std::to_string(market - 1);
    const std::string name = ShortName(markets, market);
    if (entry.Open != kAbsentHalf)
      digits.push_back({BetData1{sent_market, entry.Open}, name + ".." + entry.Open + "(OP)"});
    if (entry.Close != kAbsentHalf)
      digits.push_back({BetData1{sent_market, entry.Close}, name + ".." + entry.Close + "(CL)"});
  }
  return digits;
}

}  // namespace client
