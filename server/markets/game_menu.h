// The game menu the server offers ("getpanna.php"): the 26 game types in code order
// with the operator's display names. Position 25 is the range game, which the client
// shows only on the open half of the user's special market.
#pragma once

#include <array>
#include <string_view>

namespace server::markets {

inline constexpr int kGameTypeCount = 26;

// Display names indexed by code - 1.
extern const std::array<std::string_view, kGameTypeCount> kGameMenuNames;

}  // namespace server::markets
