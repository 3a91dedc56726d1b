#include "client/foundation/side_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/label.h"

namespace client {
namespace {

// Entries land at their place in the order whichever order the features add them in;
// a name the order does not know goes last.
TEST(SideMenuTest, EntriesTakeTheirPlaceWhateverTheOrderAdded) {
  platform::ui::Panel menu("SideMenu");
  for (std::string_view name :
       {side_menu::kDepositHistory, side_menu::kLogout, side_menu::kCharts,
        std::string_view("Extra"), side_menu::kSettings, side_menu::kChat, side_menu::kDeposit,
        side_menu::kPayoutDetails, side_menu::kLanguage}) {
    AddSideMenuEntry(menu, name, "caption");
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < menu.ChildCount(); ++i)
    names.push_back(menu.Child(i)->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"OpenSettings", "OpenPayoutDetails", "OpenDepositPanel",
                                      "OpenDepositHistory", "OpenChartList", "LanguageSwitch",
                                      "ChatRow", "Logout", "Extra"}));
  EXPECT_EQ(menu.FindAs<platform::ui::Label>("OpenChartListCaption")->text(), "caption");
}

}  // namespace
}  // namespace client
