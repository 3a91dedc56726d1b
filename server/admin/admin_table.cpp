/*
 * Collects rows under a fixed header and lays them out as aligned text. Text makes two passes over
 * the same rows: one to measure the columns, one to write the lines.
 */
#include "server/admin/admin_table.h"

#include <algorithm>

#include "server/core/form.h"

namespace server {

AdminTable::AdminTable(std::vector<std::string> header) : header_(std::move(header)) {}

void AdminTable::Add(std::vector<std::string> row) {
  // Gives each row as many cells as the header, which keeps the `widths[i]` lookups in Text within
  // range.
  row.resize(header_.size());
  rows_.push_back(std::move(row));
}

std::string AdminTable::Text(std::string_view when_empty) const {
  if (rows_.empty())
    return std::string(when_empty);
  // Widths count code points, so names in other scripts line up as well as ASCII ones.
  std::vector<size_t> widths(header_.size());
  auto widen = [&](const std::vector<std::string>& row) {
    for (size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], CountCodePoints(row[i]));
    }
  };
  widen(header_);
  for (const auto& row : rows_)
    widen(row);
  std::string text;
  auto write = [&](const std::vector<std::string>& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // In a column 4 wide, the cell "7" gets 4 - 1 + 2 = 5 spaces, so the next column starts at
      // offset 6.
      if (i + 1 < row.size())
        line.append(widths[i] - CountCodePoints(row[i]) + 2, ' ');
    }
    // Empty last cells leave padding behind. On a line of spaces alone the search gives npos, and
    // npos + 1 wraps to 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    if (!text.empty())
      text += '\n';
    text += line;
  };
  write(header_);
  for (const auto& row : rows_)
    write(row);
  return text;
}

}  // namespace server
