// The Lobby's side menu: one entry per feature, in a fixed order whatever order the
// features add them in. The order is a table keyed by entry name, so a feature that lands
// later names its entry here and it slots in at its place; an entry the table does not
// know goes after the known ones.
//
//   Button& payout = AddSideMenuEntry(*frame.SideMenu, side_menu::kPayoutDetails, "Payout
//   details");
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/button.h"
#include "platform/ui/panel.h"

namespace client {

namespace side_menu {
inline constexpr std::string_view kSettings = "OpenSettings";
inline constexpr std::string_view kPayoutDetails = "OpenPayoutDetails";
inline constexpr std::string_view kDeposit = "OpenDepositPanel";
inline constexpr std::string_view kDepositHistory = "OpenDepositHistory";
inline constexpr std::string_view kWithdrawal = "OpenWithdrawalPanel";
inline constexpr std::string_view kUnclearWallet = "OpenUnclearWallet";
inline constexpr std::string_view kBetHistory = "OpenMyBirds";
inline constexpr std::string_view kInbox = "OpenInbox";
inline constexpr std::string_view kCharts = "OpenChartList";
inline constexpr std::string_view kRules = "OpenRules";
inline constexpr std::string_view kLanguage = "LanguageSwitch";
inline constexpr std::string_view kChat = "ChatRow";
inline constexpr std::string_view kLogout = "Logout";
}  // namespace side_menu

// The entry's place in the menu's order; names outside the table rank after all of it.
int SideMenuRank(std::string_view name);

// A button named `name` with the caption `caption`, put into `menu` before the first entry
// that ranks after it.
platform::ui::Button& AddSideMenuEntry(platform::ui::Panel& menu,
                                       std::string_view name,
                                       std::string caption);

// Puts a node already built elsewhere (a row with its own widgets) at its place in `menu`.
platform::ui::Node& PlaceInSideMenu(platform::ui::Panel& menu,
                                    std::unique_ptr<platform::ui::Node> entry);

}  // namespace client
