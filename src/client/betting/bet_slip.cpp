/*
 * Turns the amount texts of the number grid, or the list of generated numbers, into bet lines,
 * preview rows, totals and market codes. Both grid paths share one walk, which pairs field i with
 * table entry i and passes on the fields that read as a stake. The submission path collects each
 * stake it is given, while the preview path ends the walk at the first one below the minimum.
 * Nothing is kept between calls.
 */
#include "client/betting/bet_slip.h"

#include <algorithm>
#include <charconv>

#include "client/betting/panna_terms.h"

namespace client {
namespace {

// Calls visit(amount, number) for every field that holds a stake, in field order.
template <typename Visit>
void ForEachStake(std::span<const std::string> amount_texts,
                  std::span<const int> activearray,
                  Visit visit) {
  // The shorter of the two lists sets the range, so a surplus field or table entry is ignored
  // instead of being read out of bounds.
  const std::size_t fields = std::min(amount_texts.size(), activearray.size());
  for (std::size_t i = 0; i < fields; ++i) {
    // A skipped field still uses up its index, so a blank first field does not shift the later
    // stakes onto wrong numbers.
    if (std::optional<std::int64_t> amount = ReadGridAmount(amount_texts[i])) {
      if (!visit(*amount, activearray[i])) {
        return;
      }
    }
  }
}

}  // namespace

std::optional<std::int64_t> ReadGridAmount(std::string_view text) {
  std::int64_t amount = 0;
  const char* end = text.data() + text.size();
  // Digits only: from_chars would take a leading minus.
  if (text.empty() || text.front() < '0' || text.front() > '9') {
    return std::nullopt;
  }
  auto [stop, error] = std::from_chars(text.data(), end, amount);
  // Three refusals meet here: a value too large for 64 bits sets error, "4.5" leaves stop at the
  // point, and "0" or "000" reads as no stake. "010" passes as 10.
  if (error != std::errc() || stop != end || amount == 0) {
    return std::nullopt;
  }
  return amount;
}

std::string SlipNumberText(int number, NumberWriting zeronumber) {
  switch (zeronumber) {
    case NumberWriting::kTwoDigits:
      return ZeroPadded(number, 2);
    case NumberWriting::kThreeDigits:
    case NumberWriting::kPlainOnGridThreeDigitsOnSlip:
      return ZeroPadded(number, 3);
    case NumberWriting::kPlain:
      break;
  }
  return std::to_string(number);
}

GridSlip BetLinesFromGrid(std::span<const std::string> amount_texts,
                          std::span<const int> activearray) {
  GridSlip slip;
  ForEachStake(amount_texts, activearray, [&](std::int64_t amount, int number) {
    slip.betamount += amount;
    slip.lines.push_back({amount, std::to_string(number)});
    return true;
  });
  return slip;
}

PreviewSlip BuildPreview(std::span<const std::string> amount_texts,
                         std::span<const int> activearray,
                         NumberWriting zeronumber,
                         int openclose) {
  PreviewSlip preview;
  ForEachStake(amount_texts, activearray, [&](std::int64_t amount, int number) {
    // Returning false ends the walk. With amounts 10, 3, 20 the preview keeps one row and a total
    // of 10, and the 20 is not looked at.
    if (amount < kMinimumStake) {
      preview.below_minimum = true;
      return false;
    }
    preview.betamount += amount;
    preview.rows.push_back({static_cast<int>(preview.rows.size()) + 1, amount,
                            openclose == 1 ? "Open" : "Close", SlipNumberText(number, zeronumber)});
    return true;
  });
  return preview;
}

std::vector<BetNumber> BetLinesFromGenerated(const BettingState& state) {
  std::vector<BetNumber> lines;
  lines.reserve(state.FinalBettArray.size());
  for (const std::string& number : state.FinalBettArray) {
    lines.push_back({state.pointBet, number});
  }
  return lines;
}

std::int64_t GeneratedBetAmount(const BettingState& state) {
  // Both counts are widened to 64 bits before multiplying. Two market-halves, six numbers and 10
  // points give 120.
  return static_cast<std::int64_t>(state.AddMarketbett.size()) *
         static_cast<std::int64_t>(state.FinalBettArray.size()) * state.pointBet;
}

float GridBetAmount(float per_market_amount, std::size_t halves) {
  return per_market_amount * static_cast<float>(halves);
}

std::optional<int> MarketHalfCode(int market, int half) {
  // The digits are joined as text, not added: market 12 with half 2 becomes "122", then 122.
  const std::string digits = std::to_string(market) + std::to_string(half);
  int code = 0;
  auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  if (error != std::errc() || stop != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return code;
}

std::string MarketCountText(std::span<const int> codes) {
  std::string text;
  for (int code : codes) {
    if (!text.empty()) {
      text += ',';
    }
    text += std::to_string(code);
  }
  return text;
}

}  // namespace client
