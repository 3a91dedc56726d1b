// The game menu panel: the entered market's name, a close control and the menu rows. A menu
// row is a button holding the texts of GameMenuRowText (the code not shown), a background
// (image 0) and the game's icon (image 1).
//
//   GameMenuWidgets menu = BuildGameMenuPanel(frame.Panels);
//   BindGameMenuRows(menu, [&](const Label& code) { ... });
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "client/foundation/panel_slots.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

// Positions of a menu row's text elements.
struct GameMenuRowText {
  enum : std::size_t { kName, kCode, kCount };
};

struct GameMenuWidgets {
  PanelSlots slots() const { return {{panel_slot::kGameMenu, SelectMakretType}}; }

  platform::ui::Panel* SelectMakretType = nullptr;  // the game menu panel, hidden at first
  platform::ui::Label* Marketname4 = nullptr;       // "<market>  (Open)" / "<market>  (Close)"
  platform::ui::ListContainer* Container = nullptr;
};

GameMenuWidgets BuildGameMenuPanel(platform::ui::Node& parent);

// Gives the menu its row template; a row's tap passes its code text to `on_choose`.
void BindGameMenuRows(const GameMenuWidgets& menu,
                      std::function<void(const platform::ui::Label&)> on_choose);

std::unique_ptr<platform::ui::Node> BuildGameMenuRow(
    const std::function<void(const platform::ui::Label&)>& on_choose);

// One icon per game type, in the order the server lists the types.
std::vector<platform::ui::Picture> GameMenuIcons();

}  // namespace client
