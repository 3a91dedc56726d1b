// The bet history's filter text, in the one form the server accepts: fixed clauses
// " AND `column`='value'" joined with nothing between them, built only from the toggles'
// fixed columns and values and from market ids read as whole numbers and written back in
// decimal. Nothing the user types can reach it.
//
//   std::string filter = ToggleClauses({1, 0, 0, 1, 0});  // open half, lost bets
//   filter += FilterClause(FilterColumn::kMarket, 7);
//
// Threads: any thread.
#pragma once

#include <array>
#include <string>

namespace client {

enum class FilterColumn { kOpenClose, kStatus, kMarket };

std::string FilterClause(FilterColumn column, int value);

// The clauses of the five toggles that are on (1), in toggle order: the open half, the close
// half, then the bet states 1, 2 and 0.
std::string ToggleClauses(const std::array<int, 5>& toogle);

}  // namespace client
