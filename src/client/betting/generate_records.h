// Generation on the digit panel: checks the typed description and the points, expands the
// description into numbers and publishes them in the run's betting state, and removes single
// generated numbers again. The controller shows what the report says.
//
//   GenerationReport report = GenerateRecords(entry, state);
//   if (report.generated) ShowRows(report.rows, report.totals);
//
// Threads: pure functions of their arguments (they only write the log); the UI thread, as
// the state they update is the UI's.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/foundation/betting_state.h"
#include "client/betting/cross_numbers.h"

namespace client {

// The digit panel's inputs at the press of generate.
struct DigitPanelEntry {
  std::string StartSamInput;    // the first part of the two-field forms
  std::string inputField;       // the main field
  std::string inputFieldPoint;  // points per number
  int ToggelOn = 1;             // the two-way choice: 1 or 2
  GeneratorChoices choices;
};

enum class ErrorMark { kNone, kErrorInput1, kErrorInput2, kErrorInput3 };

// One shown row of generated numbers.
struct NumberRecorss {
  std::string Value;
  bool operator==(const NumberRecorss&) const = default;
};

struct GeneratedTotals {
  std::size_t TotalBids = 0;  // shown rows
  std::string TotalPoint;     // points over every selected market-half, plain decimal
};

struct GenerationReport {
  ErrorMark mark = ErrorMark::kNone;  // the mark to show, if any
  // The inputs passed their checks, so the input panel (`ActivePanel`) is hidden, whether or
  // not numbers came of them.
  bool checks_passed = false;
  // Numbers were generated: the result panel shows `rows` (ascending, without repeats) and
  // `totals`.
  bool generated = false;
  std::vector<NumberRecorss> rows;
  GeneratedTotals totals;
};

// Runs one generation attempt for game type `state.ANkNUmber`. Always rewrites
// `state.pointBet`; a CP sangam attempt that passes its checks writes `state.second`; a
// generation that yields numbers replaces `FinalBettArray` and `TotalPointAmount`. A value the
// five-panna rule refuses leaves everything else as it was and shows no mark.
GenerationReport GenerateRecords(const DigitPanelEntry& entry, BettingState& state);

// Removes the number of row `index` (rows are the generated numbers ascending) and recounts.
// An index outside the list is logged and changes nothing. The remaining rows keep their
// places on screen; only the totals change.
std::optional<GeneratedTotals> RemoveIndexArray(int index, BettingState& state);

// One record per number, in the same order.
std::vector<NumberRecorss> ConvertToNumberRecorss(std::span<const std::string> numbers);

}  // namespace client
