// What a winning line pays per rupee staked, read from the operator's settings file.
// Lines of the file look like "payout.jodi = 95"; "#" starts a comment; keys of other
// areas (any other prefix) are left alone. A missing file means the defaults.
//
//   Result<PayoutRates> rates = LoadPayoutRates(env.settings_file);
//   Paise won = rates->Winnings(PayoutKind::kJodi, Rupees(10));  // 950 rupees
//
// Threads: plain values; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "server/core/money.h"
#include "server/core/result.h"

namespace server::bets {

enum class PayoutKind {
  kSingleAnk,
  kJodi,
  kSinglePanna,
  kDoublePanna,
  kTriplePanna,
  kHalfSangam,
  kFullSangam,
  // Settled by hand; the operator's command pays these rates unless told an amount.
  kJodiGhara,
  kPannaGhara,
  kRange,
};
inline constexpr size_t kPayoutKindCount = 10;

class PayoutRates {
 public:
  // single ank 9.5, jodi 95, single panna 150, double panna 300, triple panna 1000,
  // half sangam 1000, full sangam 10000; ghara and range rates are the operator's
  // starting points: digit ghara 95, panna ghara 1000, range 1000.
  static PayoutRates Defaults();

  // Rates are kept in hundredths, so 9.5 is exact.
  int64_t HundredthsFor(PayoutKind kind) const { return hundredths_[static_cast<size_t>(kind)]; }
  void Set(PayoutKind kind, int64_t hundredths) {
    hundredths_[static_cast<size_t>(kind)] = hundredths;
  }

  // stake x rate, rounded down to the paisa; at most kMaxPaise.
  Paise Winnings(PayoutKind kind, Paise stake) const;

 private:
  std::array<int64_t, kPayoutKindCount> hundredths_{};
};

Result<PayoutRates> ParsePayoutRates(std::string_view text);
Result<PayoutRates> LoadPayoutRates(const std::filesystem::path& settings_file);

}  // namespace server::bets
