/*
 * Checks a bet's document, numbers, market-halves and amount together and builds the ValidatedBet
 * from them. Each public function first looks up the game type and refuses one its endpoint does
 * not take. Slip and special bets then go through SpreadLines, which multiplies the lines by the
 * market-halves, and their callers compare the resulting total with the amount sent. Ghara and
 * range bets have no such list: their halves come from the document itself, and the amount sent
 * becomes the total. The first failed check ends the work, so the order of checks decides which
 * message comes back.
 */
#include "server/games/bet_slip.h"

#include <algorithm>
#include <charconv>

#include "server/games/bet_documents.h"
#include "server/games/number_rules.h"

namespace server::games {
namespace {

// Shared by the slip, special and ghara checks; the second text of each Error tells them apart.
constexpr char kAmountMismatch[] = "Amount does not match the bet";

std::string MinimumMessage(Paise minimum) {
  return "Minimum bet amount is " + FormatRupees(minimum);
}

// `takes` is a plain function pointer, so the lambdas passed in must not capture anything. The
// returned pointer leads into the constant table of game types, which is why ValidatedBet can hold
// it without owning it.
Result<const GameType*> TypeFor(int game_type, bool (*takes)(const GameType&)) {
  const GameType* type = FindGameType(game_type);
  if (!type || !takes(*type))
    return Error{"Invalid game type", "game type not for endpoint"};
  return type;
}

// One close half refuses the whole bet for a game offered on the open half only; the other halves
// are not kept.
Status CheckOffered(const GameType& type, const std::vector<MarketHalf>& halves) {
  for (const MarketHalf& half : halves) {
    if (type.offered_on == OfferedOn::kOpenHalfOnly && half.half == Half::kClose) {
      return Error{std::string(type.label) + " is not played on the close half", "close half"};
    }
  }
  return Status::Ok();
}

// Checks each decoded line and bets it on every market-half of `market_count`.
template <typename Line>
Result<ValidatedBet> SpreadLines(const GameType& type,
                                 std::string_view market_count,
                                 const Result<std::vector<Line>>& decoded,
                                 NumberSource source) {
  // The document is already decoded when this runs, but its error is looked at last: a bad market
  // list or a half the game is not offered on is reported first.
  Result<std::vector<MarketHalf>> halves = ParseMarketHalfList(market_count);
  if (!halves.ok())
    return halves.error();
  if (Status s = CheckOffered(type, *halves); !s.ok())
    return s.error();
  if (!decoded.ok())
    return decoded.error();
  // Numbers are checked once, before they are spread. Each line adds exactly one entry or ends the
  // call, so numbers[i] belongs to (*decoded)[i] in the loop below.
  std::vector<BetNumber> numbers;
  for (const Line& line : *decoded) {
    Result<BetNumber> number = CheckNumber(type, line.number, source);
    if (!number.ok())
      return number.error();
    if (line.amount < kMinLineAmount)
      return Error{MinimumMessage(kMinLineAmount), "line stake"};
    numbers.push_back(*number);
  }
  // The stake counts in full on each half: lines of 10 and 20 rupees on "31,52" give four placed
  // lines and a total of 60 rupees.
  ValidatedBet bet{&type, {}, 0, *halves};
  for (const MarketHalf& half : *halves) {
    for (size_t i = 0; i < numbers.size(); ++i) {
      const Paise stake = (*decoded)[i].amount;
      bet.lines.push_back({half, numbers[i].text, numbers[i].value, stake, {}, {}});
      bet.total += stake;
    }
  }
  return bet;
}

// A market id as the ghara documents write it: decimal text, no sign or leading zero.
std::optional<int> MarketIdText(std::string_view text) {
  int value = 0;
  if (text.empty() || text.size() > 4 || text[0] == '0')
    return std::nullopt;
  // from_chars stops at the first character it cannot use, so the end must be compared too, or
  // "12a" would pass as 12. Four characters at most always fit an int.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

Result<ValidatedBet> ValidateGharaLinks(const GameType& type,
                                        std::string_view select_btn,
                                        MarketHalf entered,
                                        Paise amount) {
  Result<std::vector<GharaLinkLine>> links = DecodeGharaLinks(select_btn);
  if (!links.ok())
    return links.error();
  Error bad{"Invalid bet data", "ghara link"};
  const GharaLinkLine& first = links->front();
  ValidatedBet bet{&type, {}, 0, {}};
  for (const GharaLinkLine& link : *links) {
    // Every link starts from the same number of the entered market.
    if (link.market != first.market || link.open != first.open || link.close != first.close) {
      return bad;
    }
    std::optional<int> start_market = MarketIdText(link.market);
    std::optional<int> linked_market = MarketIdText(link.market1);
    // An empty optional differs from every id, so an unreadable start market is refused here as
    // well, and *start_market can be read below.
    if (start_market != entered.market_id || !linked_market)
      return bad;
    // The two halves are coded differently: close is the text "0" or "1", close1 the number 1 or
    // 2. Both are checked before the conversions below, which treat anything but the open code as
    // close.
    if ((link.close != "0" && link.close != "1") || (link.close1 != 1 && link.close1 != 2)) {
      return bad;
    }
    Result<BetNumber> start = CheckNumber(type, link.open, NumberSource::kMainSlip);
    if (!start.ok())
      return start.error();
    Result<BetNumber> linked = CheckNumber(type, link.open1, NumberSource::kMainSlip);
    if (!linked.ok())
      return linked.error();
    MarketHalf on{*start_market, link.close == "0" ? Half::kOpen : Half::kClose};
    MarketHalf link_on{*linked_market, link.close1 == 1 ? Half::kOpen : Half::kClose};
    // Only the same half of the same market is refused; a link from a market's open half to its
    // own close half passes.
    if (link_on == on)
      return bad;
    // The history shows a link as both its numbers ("123-789").
    bet.lines.push_back(
        {on, start->text + "-" + linked->text, start->value, 0, link_on, linked->text});
    // The start half comes back with every link, so it is added only once. Three links to three
    // different halves leave four entries.
    for (const MarketHalf& half : {on, link_on}) {
      if (std::find(bet.halves.begin(), bet.halves.end(), half) == bet.halves.end()) {
        bet.halves.push_back(half);
      }
    }
  }
  // The amount sent is the stake per link times the links.
  const Paise count = static_cast<Paise>(bet.lines.size());
  // With three links, 3000 paise give 1000 each, while 3001 leaves a remainder of 1 and is
  // refused. The count is at least 1, since the decoder refuses an empty list.
  if (amount % count != 0)
    return Error{kAmountMismatch, "total not a multiple of the links"};
  const Paise stake = amount / count;
  if (stake < kMinLineAmount)
    return Error{MinimumMessage(kMinLineAmount), "ghara stake"};
  // The lines were pushed with amount 0, because the stake is known only after the links are
  // counted.
  for (PlacedLine& line : bet.lines)
    line.amount = stake;
  bet.total = amount;
  return bet;
}

Result<ValidatedBet> ValidateRange(const GameType& type,
                                   std::string_view select_btn,
                                   MarketHalf entered,
                                   Paise amount) {
  Result<std::vector<RangeDigitLine>> digits = DecodeRangeDigits(select_btn);
  if (!digits.ok())
    return digits.error();
  Error bad{"Invalid bet data", "range digits"};
  // This takes the error straight from CheckOffered, so it relies on the range game being marked
  // kOpenHalfOnly in the type table. With kBothHalves there would be no error to take.
  if (entered.half != Half::kOpen)
    return CheckOffered(type, {entered}).error();
  // Each market gives its open digit, then its close digit.
  if (digits->size() % 2 != 0 || digits->size() < 4)
    return bad;
  // The total is the amount as sent; the digits do not multiply it. At least two markets are
  // needed, as each takes two entries.
  ValidatedBet bet{&type, {}, amount, {}};
  std::string number;
  int first_market = 0;
  for (size_t i = 0; i < digits->size(); i += 2) {
    const RangeDigitLine& open = (*digits)[i];
    const RangeDigitLine& close = (*digits)[i + 1];
    // Ids here are one below the real ones, so market 1 is written "0". MarketIdText refuses a
    // leading zero, hence the separate case.
    std::optional<int> index = open.market == "0" ? std::optional(0) : MarketIdText(open.market);
    if (!index || open.market != close.market)
      return bad;
    const int market = *index + 1;
    // Both halves of each market are recorded, and finding one already there means that the market
    // was named twice.
    for (const MarketHalf& half :
         {MarketHalf{market, Half::kOpen}, MarketHalf{market, Half::kClose}}) {
      if (std::find(bet.halves.begin(), bet.halves.end(), half) != bet.halves.end())
        return bad;
      bet.halves.push_back(half);
    }
    Result<BetNumber> open_digit = CheckNumber(type, open.close, NumberSource::kMainSlip);
    if (!open_digit.ok())
      return open_digit.error();
    Result<BetNumber> close_digit = CheckNumber(type, close.close, NumberSource::kMainSlip);
    if (!close_digit.ok())
      return close_digit.error();
    if (i == 0)
      first_market = market;
    if (!number.empty())
      number += ' ';
    number += std::to_string(market) + ":" + open_digit->text + "-" + close_digit->text;
  }
  if (amount < kMinRangeAmount)
    return Error{MinimumMessage(kMinRangeAmount), "range stake"};
  // The whole bet becomes one line, placed on the open half of the first market named. Its text
  // lists every market: digits 3 and 7 for market 1, then 4 and 9 for market 2, give "1:3-7
  // 2:4-9". No single value stands for that, so number_value stays 0.
  bet.lines.push_back({{first_market, Half::kOpen}, number, 0, amount, {}, {}});
  return bet;
}

}  // namespace

// 1250 paise split into 12 and a rest of 50; 12 is even, so the result is 1200. 1350 has the odd
// 13 and goes up to 1400, and 1251 goes up because its rest is above half.
Paise RoundToRupeesHalfEven(Paise paise) {
  Paise rupees = paise / kPaisePerRupee;
  Paise rest = paise % kPaisePerRupee;
  if (rest > kPaisePerRupee / 2 || (rest == kPaisePerRupee / 2 && rupees % 2 == 1))
    ++rupees;
  return rupees * kPaisePerRupee;
}

Result<ValidatedBet> ValidateMainSlip(int game_type,
                                      std::string_view select_btn,
                                      std::string_view market_count,
                                      Paise amount) {
  Result<const GameType*> type =
      TypeFor(game_type, [](const GameType& t) { return t.endpoint == BetEndpoint::kMainSlip; });
  if (!type.ok())
    return type.error();
  Result<ValidatedBet> bet =
      SpreadLines(**type, market_count, DecodeSlipLines(select_btn), NumberSource::kMainSlip);
  // The match is exact, with no rounding: one line of 10 rupees on two halves needs an amount of
  // 2000 paise. A failed bet skips the comparison and is returned with its own error.
  if (bet.ok() && bet->total != amount)
    return Error{kAmountMismatch, "slip total differs"};
  return bet;
}

Result<ValidatedBet> ValidateSpecialBet(int game_type,
                                        std::string_view marketjsom,
                                        std::string_view market_count,
                                        Paise amount) {
  Result<const GameType*> type = TypeFor(game_type, TakesSpecialDocument);
  if (!type.ok())
    return type.error();
  Result<ValidatedBet> bet = SpreadLines(**type, market_count, DecodeSpecialLines(marketjsom),
                                         NumberSource::kSpecialDocument);
  // A total of 1250 paise is accepted as 1250 or as 1200. bet->total is left alone, so it stays
  // 1250 either way.
  if (bet.ok() && amount != bet->total && amount != RoundToRupeesHalfEven(bet->total)) {
    return Error{kAmountMismatch, "special total differs"};
  }
  return bet;
}

Result<ValidatedBet> ValidateGharaBet(int game_type,
                                      std::string_view select_btn,
                                      MarketHalf entered,
                                      Paise amount) {
  Result<const GameType*> type =
      TypeFor(game_type, [](const GameType& t) { return t.endpoint != BetEndpoint::kMainSlip; });
  if (!type.ok())
    return type.error();
  // Two endpoint kinds share this entry point, and the type's table row chooses between them,
  // since both documents name their list "Items".
  if ((*type)->endpoint == BetEndpoint::kRange) {
    return ValidateRange(**type, select_btn, entered, amount);
  }
  return ValidateGharaLinks(**type, select_btn, entered, amount);
}

}  // namespace server::games
