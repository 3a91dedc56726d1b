/*
 * Turns what was typed on the digit panel into bet numbers and keeps the betting state in step
 * with them. GenerateRecords checks the points, then the first field, then the main field, and
 * stops at the first failure with one mark in its report. Input that passes is expanded by
 * FinalValueGenerate or CroseNumbers, stored in FinalBettArray and returned as sorted rows.
 * RemoveIndexArray later takes single numbers out of that same list. Both finish in Recount, which
 * needs pointBet and AddMarketbett to be current.
 */
#include "client/betting/generate_records.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "client/betting/bet_slip.h"
#include "client/betting/number_rules.h"
#include "client/betting/panna_terms.h"
#include "client/foundation/game_catalog.h"
#include "platform/log/log.h"
#include "platform/ui/utf8_characters.h"

namespace client {
namespace {

// A value that fits 64 bits but not int gives no result instead of wrapping: "2147483648" is
// refused, "2147483647" is read.
std::optional<int> ReadInt(std::string_view text) {
  std::optional<std::int64_t> value = ReadDecimal(text);
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

// The length the first field of a two-field form must have; empty for the other games.
std::optional<std::size_t> FirstPartLength(int ANkNUmber) {
  switch (ANkNUmber) {
    case game_code::kHalfSangamA:
    case game_code::kFullSangam:
      return 3;
    case game_code::kHalfSangamB:
      return 1;
    case game_code::kCpSangam:
      return 2;
    default:
      return std::nullopt;
  }
}

// CP sangam is left out because its two fields are not joined: GenerateRecords expands the first
// and stores the second.
bool IsSangamGame(int ANkNUmber) {
  return ANkNUmber == game_code::kHalfSangamA || ANkNUmber == game_code::kHalfSangamB || ANkNUmber == game_code::kFullSangam;
}

// The rows are the numbers in character order without repeats; all numbers of one game have
// the same number of digits, so this is ascending order.
std::vector<std::string> SortedDistinct(std::vector<std::string> numbers) {
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

// TotalPointAmount covers one market-half, while the returned text covers the selected ones: 3
// rows at 10 points with 2 halves store 30 and return "60". With no half selected the text is "0".
// The row count is widened before multiplying, so the products are formed in 64 bits.
GeneratedTotals Recount(std::size_t rows, BettingState& state) {
  const std::int64_t per_market = static_cast<std::int64_t>(rows) * state.pointBet;
  state.TotalPointAmount = static_cast<float>(per_market);
  const auto markets = static_cast<std::int64_t>(state.AddMarketbett.size());
  return GeneratedTotals{rows, std::to_string(per_market * markets)};
}

}  // namespace

GenerationReport GenerateRecords(const DigitPanelEntry& entry, BettingState& state) {
  const int game = state.ANkNUmber;
  GenerationReport report;

  std::optional<int> points = ReadInt(entry.inputFieldPoint);
  // Points that are readable but too low are still stored; only unreadable text becomes 0.
  state.pointBet = points.value_or(0);
  if (!points || *points < kMinimumStake) {
    report.mark = ErrorMark::kErrorInput3;
    return report;
  }

  std::string first_part;
  if (std::optional<std::size_t> length = FirstPartLength(game)) {
    if (platform::ui::CountUtf8Characters(entry.StartSamInput) != *length) {
      report.mark = ErrorMark::kErrorInput1;
      return report;
    }
    first_part = entry.StartSamInput;
  }

  const int main_length = static_cast<int>(platform::ui::CountUtf8Characters(entry.inputField));
  // For these two games the description is the two-way choice, so "1" or "2" is expanded whatever
  // the field holds. The length check below still gets the length of the typed text.
  const std::string main_part =
      game == game_code::kDigitBaseJodi || game == game_code::kOddEven ? std::to_string(entry.ToggelOn) : entry.inputField;
  // The second CP goes out with the bet as a number, so one that does not read as one is an
  // error of the main field rather than a bet on CP 0.
  std::optional<int> second_cp = game == game_code::kCpSangam ? ReadInt(main_part) : std::nullopt;
  if (!vlaueChect(game, main_length) || (game == game_code::kCpSangam && !second_cp)) {
    report.mark = ErrorMark::kErrorInput2;
    return report;
  }
  report.checks_passed = true;

  std::vector<std::string> numbers;
  if (IsSangamGame(game)) {
    // The parts are joined without a separator, "123" and "4" going in as "1234"; the length check
    // above fixes where the first part ends.
    numbers = FinalValueGenerate(first_part + main_part);
  } else {
    CrossResult cross =
        CroseNumbers(game, game == game_code::kCpSangam ? first_part : main_part, entry.choices);
    if (cross.failure) {
      return report;
    }
    numbers = std::move(cross.numbers);
    if (game == game_code::kCpSangam) {
      state.second = *second_cp;
    }
  }
  // The mark goes to the field that was expanded, which for CP sangam is the first one.
  if (numbers.empty()) {
    report.mark = game == game_code::kCpSangam ? ErrorMark::kErrorInput1 : ErrorMark::kErrorInput2;
    return report;
  }

  report.generated = true;
  // The state keeps the numbers in generated order and only the rows are sorted, so
  // RemoveIndexArray has to sort a copy before it can look up a row index.
  state.FinalBettArray = std::move(numbers);
  report.rows = ConvertToNumberRecorss(SortedDistinct(state.FinalBettArray));
  report.totals = Recount(report.rows.size(), state);
  return report;
}

std::optional<GeneratedTotals> RemoveIndexArray(int index, BettingState& state) {
  std::vector<std::string>& numbers = state.FinalBettArray;
  if (index < 0 || static_cast<std::size_t>(index) >= numbers.size()) {
    platform::LogError("Invalid index: " + std::to_string(index) +
                       ". List count: " + std::to_string(numbers.size()));
    return std::nullopt;
  }
  std::vector<std::string> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  // The value comes from a copy of this list, so the search always finds it. One occurrence is
  // erased and the others keep their order.
  numbers.erase(std::find(numbers.begin(), numbers.end(), sorted[static_cast<std::size_t>(index)]));
  return Recount(SortedDistinct(numbers).size(), state);
}

std::vector<NumberRecorss> ConvertToNumberRecorss(std::span<const std::string> numbers) {
  std::vector<NumberRecorss> records;
  records.reserve(numbers.size());
  for (const std::string& number : numbers) {
    records.push_back({number});
  }
  return records;
}

}  // namespace client
