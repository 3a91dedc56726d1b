#include "client/betting/bet_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/foundation/panna_tables.h"

namespace client {
namespace {

std::size_t CountKind(const std::vector<GridCell>& cells, GridCellKind kind) {
  return static_cast<std::size_t>(std::count_if(
      cells.begin(), cells.end(), [&](const GridCell& cell) { return cell.kind == kind; }));
}

std::vector<std::string> Texts(const std::vector<GridCell>& cells, GridCellKind kind) {
  std::vector<std::string> texts;
  for (const GridCell& cell : cells) {
    if (cell.kind == kind) {
      texts.push_back(cell.text);
    }
  }
  return texts;
}

std::vector<int> Numbers(const std::vector<GridCell>& cells) {
  std::vector<int> numbers;
  for (const GridCell& cell : cells) {
    if (cell.kind == GridCellKind::kNumber) {
      numbers.push_back(cell.number);
    }
  }
  return numbers;
}

struct GridCase {
  const char* name;
  int game;
  std::span<const int> table;
  NumberWriting writing;
  std::size_t cells;
  std::size_t headers;
  std::size_t blanks;
  const char* first_number;
  const char* last_number;
};

// Each grid game's cell list: counts of each kind, and the first and last numbers as written.
TEST(BetGridTest, CellsPerGridGame) {
  const GridCase cases[] = {
      {"single pana", 3, singlepanna, NumberWriting::kThreeDigits, 140, 10, 10, "127", "568"},
      {"double pana", 4, doublepanna, NumberWriting::kThreeDigits, 119, 10, 19, "118", "900"},
      {"triple pana", 5, triple, NumberWriting::kThreeDigits, 10, 0, 0, "000", "999"},
      {"jodi", 2, jodi, NumberWriting::kTwoDigits, 100, 0, 0, "00", "99"},
      {"single ank", 1, singledigit, NumberWriting::kPlain, 10, 0, 0, "0", "9"},
      {"red jodi", 13, redjodi, NumberWriting::kTwoDigits, 20, 0, 0, "00", "99"},
      {"ronly", 23, RONLY, NumberWriting::kPlainOnGridThreeDigitsOnSlip, 10, 0, 0, "123", "120"},
  };
  for (const GridCase& c : cases) {
    std::vector<GridCell> cells = BuildGridCells(c.game, c.table, c.writing);
    EXPECT_EQ(cells.size(), c.cells) << c.name;
    EXPECT_EQ(CountKind(cells, GridCellKind::kHeader), c.headers) << c.name;
    EXPECT_EQ(CountKind(cells, GridCellKind::kBlank), c.blanks) << c.name;
    std::vector<std::string> numbers = Texts(cells, GridCellKind::kNumber);
    ASSERT_EQ(numbers.size(), c.table.size()) << c.name;
    EXPECT_EQ(numbers.front(), c.first_number) << c.name;
    EXPECT_EQ(numbers.back(), c.last_number) << c.name;
    // The amount fields, in order, are the table's entries one to one.
    EXPECT_EQ(Numbers(cells), std::vector<int>(c.table.begin(), c.table.end())) << c.name;
  }
}

// Headers read 0 to 9; single panna groups open with header and blank, double panna groups
// after the first with one more blank before the header.
TEST(BetGridTest, GroupHeadersAndBlanks) {
  const std::vector<std::string> anks = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<GridCell> single = BuildGridCells(3, singlepanna, NumberWriting::kThreeDigits);
  EXPECT_EQ(Texts(single, GridCellKind::kHeader), anks);
  for (std::size_t group = 0; group < 10; ++group) {
    EXPECT_EQ(single[group * 14].kind, GridCellKind::kHeader);
    EXPECT_EQ(single[group * 14 + 1].kind, GridCellKind::kBlank);
  }
  std::vector<GridCell> dbl = BuildGridCells(4, doublepanna, NumberWriting::kThreeDigits);
  EXPECT_EQ(Texts(dbl, GridCellKind::kHeader), anks);
  EXPECT_EQ(dbl[0].kind, GridCellKind::kHeader);
  EXPECT_EQ(dbl[1].kind, GridCellKind::kBlank);
  for (std::size_t group = 1; group < 10; ++group) {
    EXPECT_EQ(dbl[group * 12 - 1].kind, GridCellKind::kBlank);
    EXPECT_EQ(dbl[group * 12].kind, GridCellKind::kHeader);
    EXPECT_EQ(dbl[group * 12 + 1].kind, GridCellKind::kBlank);
  }
}

// The red jodi grid is shown ascending even from data out of order.
TEST(BetGridTest, RedJodiIsShownAscending) {
  const int shuffled[] = {99, 5, 0};
  std::vector<GridCell> cells = BuildGridCells(13, shuffled, NumberWriting::kTwoDigits);
  EXPECT_EQ(Texts(cells, GridCellKind::kNumber), (std::vector<std::string>{"00", "05", "99"}));
  // Other games keep the order they are given.
  EXPECT_EQ(Numbers(BuildGridCells(2, shuffled, NumberWriting::kTwoDigits)),
            (std::vector<int>{99, 5, 0}));
}

}  // namespace
}  // namespace client
