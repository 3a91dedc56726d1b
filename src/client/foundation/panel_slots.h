// The places of the Lobby's panels in the popup controller's list. The back key closes the
// shown panel with the lowest place, so a panel opened from another sits below it; the home
// panel at place 24 is never closed and asks to leave instead. Places without a panel on
// the screen stay empty.
#pragma once

#include <cstddef>

namespace client::panel_slot {

inline constexpr std::size_t kExitPopup = 0;
// Places 1 to 9 are kept for the betting panels opened from the game menu.
inline constexpr std::size_t kGameMenu = 10;
inline constexpr std::size_t kChartList = 11;
// After the panels its entries open, as it stays open (slid aside) behind them.
inline constexpr std::size_t kSidePanel = 12;
inline constexpr std::size_t kHome = 24;
inline constexpr std::size_t kCount = 25;

}  // namespace client::panel_slot
