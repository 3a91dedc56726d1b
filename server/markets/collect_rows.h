// Steps a prepared query to its end, turning each row into a value.
//
//   Result<std::vector<std::string>> names = CollectRows(
//       db.Query("SELECT name FROM markets"), [](const Statement& row) { return row.Text(0); });
//   Result<std::optional<std::string>> name = FirstRow(db.Query(...), read);
//
// Threads: the thread that owns the connection.
#pragma once

#include <optional>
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

// The first row only, or nothing when the query has none.
template <typename ReadRow>
auto FirstRow(Result<Statement> rows, ReadRow read)
    -> Result<std::optional<std::invoke_result_t<ReadRow, const Statement&>>> {
  using Value = std::invoke_result_t<ReadRow, const Statement&>;
  if (!rows.ok()) return rows.error();
  Result<bool> row = rows->Step();
  if (!row.ok()) return row.error();
  if (!*row) return std::optional<Value>();
  return std::optional<Value>(read(*rows));
}

// A write's outcome without its count of changed rows.
inline Status AsStatus(const Result<int>& changed) {
  if (!changed.ok()) return changed.error();
  return Status::Ok();
}

}  // namespace server::markets
