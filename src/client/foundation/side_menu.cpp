/*
 * Keeps the menu ordered by inserting each entry at its place rather than sorting afterwards.
 * AddSideMenuEntry builds a button and hands it to PlaceInSideMenu, which compares SideMenuRank of
 * the new name with the names already there. This works only while the existing children are
 * themselves in rank order.
 */
#include "client/foundation/side_menu.h"

#include <array>
#include <memory>
#include <utility>

#include "platform/ui/label.h"
#include "platform/ui/layout_hints.h"

namespace client {

namespace {

using namespace side_menu;

// Account first, then money, then what the user reads, then the app itself.
constexpr std::array kOrder = {
    kSettings, kPayoutDetails, kDeposit, kDepositHistory, kWithdrawal, kUnclearWallet, kBetHistory,
    kInbox,    kCharts,        kRules,   kLanguage,       kChat,       kLogout};

}  // namespace

int SideMenuRank(std::string_view name) {
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    if (kOrder[i] == name)
      return static_cast<int>(i);
  }
  return static_cast<int>(kOrder.size());
}

platform::ui::Node& PlaceInSideMenu(platform::ui::Panel& menu,
                                    std::unique_ptr<platform::ui::Node> entry) {
  const int rank = SideMenuRank(entry->name());
  std::size_t place = 0;
  // Passing equal ranks keeps entries of the same rank in the order they were added, as with names
  // outside the table, which all rank 13. With ranks 0, 2 and 12 present, rank 3 goes in at place
  // 2.
  while (place < menu.ChildCount() && SideMenuRank(menu.Child(place)->name()) <= rank)
    ++place;
  return menu.InsertChild(place, std::move(entry));
}

platform::ui::Button& AddSideMenuEntry(platform::ui::Panel& menu,
                                       std::string_view name,
                                       std::string caption) {
  auto button = std::make_unique<platform::ui::Button>(std::string(name));
  button->SetLayout(platform::ui::LayoutHints{.style_class = "side-menu-entry"});
  button->Add<platform::ui::Label>(button->name() + "Caption", std::move(caption));
  return static_cast<platform::ui::Button&>(PlaceInSideMenu(menu, std::move(button)));
}

}  // namespace client
