/*
 * Flattens a game's numbers into one list of cells in display order, mixing in header and blank
 * cells for the two games that are grouped. Each number cell carries its text and its plain value,
 * so padding never alters the number itself.
 */
#include "client/betting/bet_grid.h"

#include <algorithm>

#include "client/foundation/panna_tables.h"
#include "client/betting/panna_terms.h"

namespace client {

bool GridGroupedByAnk(int ANkNUmber) {
  return ANkNUmber == game_code::kSinglePana || ANkNUmber == game_code::kDoublePana;
}

std::string GridNumberText(int number, NumberWriting zeronumber) {
  switch (zeronumber) {
    case NumberWriting::kTwoDigits:
      return ZeroPadded(number, 2);
    case NumberWriting::kThreeDigits:
      return ZeroPadded(number, 3);
    case NumberWriting::kPlain:
    // The grid writes this mode plainly, so 7 stays "7" here, where kTwoDigits gives "07".
    case NumberWriting::kPlainOnGridThreeDigitsOnSlip:
      break;
  }
  return std::to_string(number);
}

std::vector<GridCell> BuildGridCells(int ANkNUmber,
                                     std::span<const int> data,
                                     NumberWriting zeronumber) {
  std::vector<int> entries(data.begin(), data.end());
  // Sorting works on the local copy, so the caller's table keeps its order.
  if (ANkNUmber == game_code::kRedJodi) {
    std::sort(entries.begin(), entries.end());
  }

  std::vector<GridCell> cells;
  // At most three extra cells per group of nine.
  cells.reserve(entries.size() + entries.size() / 3 + 3);
  int group = 0;
  auto add_header = [&] {
    cells.push_back({GridCellKind::kHeader, std::to_string(group++), 0});
    cells.push_back({GridCellKind::kBlank, {}, 0});
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (ANkNUmber == game_code::kSinglePana && i % kSinglePannasPerAnk == 0) {
      add_header();
    }
    // Entry 0 gets header "0" and a blank; entry 9, the first of the second group, gets a blank,
    // header "1" and another blank.
    if (ANkNUmber == game_code::kDoublePana && i % kDoublePannasPerAnk == 0) {
      // Every header after the first follows one more blank.
      if (i > 0) {
        cells.push_back({GridCellKind::kBlank, {}, 0});
      }
      add_header();
    }
    cells.push_back({GridCellKind::kNumber, GridNumberText(entries[i], zeronumber), entries[i]});
  }
  return cells;
}

}  // namespace client
