// The cells of the number grid, in order: for the single and double panna games a header
// per ank with blank cells around it, and one number cell per entry of the table. The amount
// fields of the number cells, taken in order, are the table's entries one to one.
//
//   std::vector<GridCell> cells = BuildGridCells(3, singlepanna, NumberWriting::kThreeDigits);
//   // 140 cells: header "0", blank, 127 ... 578, header "1", blank, 128 ...
//
// Threads: pure functions; any thread.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/foundation/game_catalog.h"

namespace client {

enum class GridCellKind { kHeader, kBlank, kNumber };

struct GridCell {
  GridCellKind kind = GridCellKind::kBlank;
  std::string text;  // the ank of a header, the written number of a number cell
  int number = 0;    // the table entry of a number cell
};

// Whether the game's grid shows its numbers in groups by ank (single and double panna).
bool GridGroupedByAnk(int ANkNUmber);

// How the grid writes a number: two or three digits zero-padded, otherwise plain.
std::string GridNumberText(int number, NumberWriting zeronumber);

// The grid of game type `ANkNUmber` over `data`. The red jodi grid shows its table ascending
// (it already is, so its amount fields still follow the table's order).
std::vector<GridCell> BuildGridCells(int ANkNUmber,
                                     std::span<const int> data,
                                     NumberWriting zeronumber);

}  // namespace client
