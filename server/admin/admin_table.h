// The one table format of the console's listings: a header line, then a line per row,
// each column padded to its widest cell and two spaces apart.
//
//   AdminTable table({"id", "name"});
//   table.Add({"1", "Kalyan"});
//   return table.Text("no markets");  // the given line when there are no rows
//
// Threads: plain value; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

class AdminTable {
 public:
  explicit AdminTable(std::vector<std::string> header);

  // Cells past the header's columns are dropped; missing ones are empty.
  void Add(std::vector<std::string> row);
  bool empty() const { return rows_.empty(); }

  // The table without a final newline, or `when_empty` when it has no rows.
  std::string Text(std::string_view when_empty) const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace server
