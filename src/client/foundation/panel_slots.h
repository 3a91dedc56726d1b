// The places of the Lobby's panels in the popup controller's list. The back key closes the
// shown panel with the lowest place, so a panel opened from another sits below it; the home
// panel at place kHome is never closed and asks to leave instead. Places without a panel on
// the screen stay empty. Panels that are never shown together (the entry panels of different
// games) may share a place. Each feature says which places its panels fill as PanelSlots, and
// the Lobby screen puts them in the list.
//
//   PanelSlots slots = {{panel_slot::kGameMenu, menu.SelectMakretType}};
#pragma once

#include <cstddef>
#include <vector>

namespace platform::ui {
class Panel;
}

namespace client {

namespace panel_slot {

inline constexpr std::size_t kExitPopup = 0;
// Places 1 to 7 are the betting panels opened from the game menu: the pickers, the preview
// and the confirmations above the entry panels they open from, so the back key closes
// them first.
inline constexpr std::size_t kAddMarket = 1;
inline constexpr std::size_t kBetPreview = 2;
inline constexpr std::size_t kBettingGrid = 3;
inline constexpr std::size_t kDigitPanel = 4;
inline constexpr std::size_t kGharaPicker = 5;
// The ghara and range games' confirmations share a place, as do their entry panels: only
// one of the two games is open at a time.
inline constexpr std::size_t kGharaConfirm = 6;
inline constexpr std::size_t kRangeConfirm = 6;
inline constexpr std::size_t kGharaPanel = 7;
inline constexpr std::size_t kRangePanel = 7;
// The account panels the side menu opens.
inline constexpr std::size_t kSettings = 8;
inline constexpr std::size_t kPayoutDetails = 9;
inline constexpr std::size_t kGameMenu = 10;
// Places 11 to 22 are the lists the side menu opens, each below the list it opens from.
inline constexpr std::size_t kResultChart = 11;
inline constexpr std::size_t kChartList = 12;
inline constexpr std::size_t kGameRules = 13;
inline constexpr std::size_t kMailOpen = 14;
inline constexpr std::size_t kInbox = 15;
inline constexpr std::size_t kBetFilter = 16;
inline constexpr std::size_t kBetHistory = 17;
// The payment panels; the unclear wallet's popup above the panel it opens from.
inline constexpr std::size_t kUnclearHistoryPopup = 18;
inline constexpr std::size_t kDeposit = 19;
inline constexpr std::size_t kDepositHistory = 20;
inline constexpr std::size_t kWithdrawal = 21;
inline constexpr std::size_t kUnclearWallet = 22;
// After the panels its entries open, as it stays open (slid aside) behind them.
inline constexpr std::size_t kSidePanel = 23;
inline constexpr std::size_t kHome = 24;
inline constexpr std::size_t kCount = 25;

}  // namespace panel_slot

struct PanelSlot {
  std::size_t index = 0;  // a panel_slot place
  platform::ui::Panel* panel = nullptr;
};
using PanelSlots = std::vector<PanelSlot>;

// The popup controller's list: entry k holds the panels of place k, none where the screen
// has no panel there.
using PanelPlaces = std::vector<std::vector<platform::ui::Panel*>>;

inline PanelPlaces PanelsByPlace(const PanelSlots& slots) {
  PanelPlaces places(panel_slot::kCount);
  for (const PanelSlot& slot : slots)
    places[slot.index].push_back(slot.panel);
  return places;
}

}  // namespace client
