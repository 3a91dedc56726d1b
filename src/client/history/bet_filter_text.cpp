/*
 * Builds the filter text for the bet history from fixed column names and integers, with
 * ToggleClauses putting together one FilterClause per toggle that is on.
 */
#include "client/history/bet_filter_text.h"

#include <string_view>

namespace client {

namespace {

std::string_view ColumnName(FilterColumn column) {
  switch (column) {
    case FilterColumn::kOpenClose:
      return "openclose";
    case FilterColumn::kStatus:
      return "status";
    case FilterColumn::kMarket:
      return "market";
  }
  // Reached only by a value outside the enumerators.
  return "market";
}

struct ToggleClause {
  FilterColumn column;
  int value;
};
// Indexed in step with the toggle array, so the order here must match the order of the toggles on
// the panel. {1, 0, 0, 1, 0} picks entries 0 and 3 and gives " AND `openclose`='1' AND
// `status`='2'".
constexpr std::array<ToggleClause, 5> kToggleClauses = {{{FilterColumn::kOpenClose, 1},
                                                         {FilterColumn::kOpenClose, 2},
                                                         {FilterColumn::kStatus, 1},
                                                         {FilterColumn::kStatus, 2},
                                                         {FilterColumn::kStatus, 0}}};

}  // namespace

std::string FilterClause(FilterColumn column, int value) {
  // The leading space lets clauses be appended directly to one another.
  std::string clause = " AND `";
  clause.append(ColumnName(column)).append("`='").append(std::to_string(value)).append("'");
  return clause;
}

std::string ToggleClauses(const std::array<int, 5>& toogle) {
  std::string clauses;
  for (std::size_t i = 0; i < kToggleClauses.size(); ++i) {
    if (toogle[i] == 1)
      clauses += FilterClause(kToggleClauses[i].column, kToggleClauses[i].value);
  }
  return clauses;
}

}  // namespace client
