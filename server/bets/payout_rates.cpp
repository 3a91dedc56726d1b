#include "server/bets/payout_rates.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace server::bets {
namespace {

constexpr std::string_view kKeys[kPayoutKindCount] = {
    "payout.single_ank",   "payout.jodi",        "payout.single_panna", "payout.double_panna",
    "payout.triple_panna", "payout.half_sangam", "payout.full_sangam",  "payout.jodi_ghara",
    "payout.panna_ghara",  "payout.range",
};
constexpr std::string_view kPrefix = "payout.";
// A rate above this is a typo, not a game.
constexpr int64_t kMaxRateHundredths = int64_t{1'000'000} * 100;

std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos)
    return {};
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

PayoutRates PayoutRates::Defaults() {
  PayoutRates rates;
  const int64_t defaults[kPayoutKindCount] = {950,    9500,    15000, 30000,  100000,
                                              100000, 1000000, 9500,  100000, 100000};
  for (size_t i = 0; i < kPayoutKindCount; ++i)
    rates.hundredths_[i] = defaults[i];
  return rates;
}

Paise PayoutRates::Winnings(PayoutKind kind, Paise stake) const {
  // A product past any balance the ledger takes is held there, so the ledger refuses
  // it instead of the multiplication overflowing.
  Paise product = 0;
  if (__builtin_mul_overflow(stake, HundredthsFor(kind), &product)) return kMaxPaise;
  return std::min(product / 100, kMaxPaise);
}

Result<PayoutRates> ParsePayoutRates(std::string_view text) {
  PayoutRates rates = PayoutRates::Defaults();
  size_t line_number = 0;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    ++line_number;
    std::string_view line = raw;
    line = Trim(line.substr(0, line.find('#')));
    if (line.substr(0, kPrefix.size()) != kPrefix)
      continue;
    const std::string where = "settings line " + std::to_string(line_number);
    size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return Error{where + ": expected key = rate", ""};
    std::string_view key = Trim(line.substr(0, equals));
    size_t kind = 0;
    while (kind < kPayoutKindCount && kKeys[kind] != key)
      ++kind;
    if (kind == kPayoutKindCount)
      return Error{where + ": unknown key " + std::string(key), ""};
    // A rate is written like an amount: digits with up to two decimals.
    Result<Paise> hundredths = ParseRupees(Trim(line.substr(equals + 1)));
    if (!hundredths.ok() || *hundredths <= 0 || *hundredths > kMaxRateHundredths) {
      return Error{where + ": " + std::string(key) + " must be a positive rate such as 9.5", ""};
    }
    rates.Set(static_cast<PayoutKind>(kind), *hundredths);
  }
  return rates;
}

Result<PayoutRates> LoadPayoutRates(const std::filesystem::path& settings_file) {
  std::error_code missing;
  if (!std::filesystem::exists(settings_file, missing))
    return PayoutRates::Defaults();
  std::ifstream file(settings_file);
  if (!file)
    return Error{"cannot open " + settings_file.string(), ""};
  std::stringstream text;
  text << file.rdbuf();
  if (file.bad())
    return Error{"cannot read " + settings_file.string(), ""};
  return ParsePayoutRates(text.str());
}

}  // namespace server::bets
