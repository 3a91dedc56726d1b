// Steps a prepared query to its end, turning each row into a value.
//
//   Result<std::vector<std::string>> names = CollectRows(
//       db.Query("SELECT name FROM markets"), [](const Statement& row) { return row.Text(0); });
//
// Threads: the thread that owns the connection.
#pragma once

#include <type_traits>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server::markets {

template <typename ReadRow>
auto CollectRows(Result<Statement> rows, ReadRow read)
    -> Result<std::vector<std::invoke_result_t<ReadRow, const Statement&>>> {
  using Value = std::invoke_result_t<ReadRow, const Statement&>;
  if (!rows.ok())
    return rows.error();
  std::vector<Value> values;
  while (true) {
    Result<bool> row = rows->Step();
    if (!row.ok())
      return row.error();
    if (!*row)
      return values;
    values.push_back(read(*rows));
  }
}

}  // namespace server::markets
