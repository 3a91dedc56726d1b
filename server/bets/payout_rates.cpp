#include "server/bets/payout_rates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "server/core/settings_file.h"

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
  Result<std::vector<SettingLine>> lines = SettingLines(text, kPrefix);
  if (!lines.ok())
    return lines.error();
  for (const SettingLine& line : *lines) {
    size_t kind = 0;
    while (kind < kPayoutKindCount && kKeys[kind] != line.key)
      ++kind;
    if (kind == kPayoutKindCount)
      return Error{line.where + ": unknown key " + line.key, ""};
    // A rate is written like an amount: digits with up to two decimals.
    Result<Paise> hundredths = ParseRupees(line.value);
    if (!hundredths.ok() || *hundredths <= 0 || *hundredths > kMaxRateHundredths) {
      return Error{line.where + ": " + line.key + " must be a positive rate such as 9.5", ""};
    }
    rates.Set(static_cast<PayoutKind>(kind), *hundredths);
  }
  return rates;
}

Result<PayoutRates> LoadPayoutRates(const std::filesystem::path& settings_file) {
  Result<std::string> text = ReadSettingsFile(settings_file);
  if (!text.ok())
    return text.error();
  return ParsePayoutRates(*text);
}

}  // namespace server::bets
