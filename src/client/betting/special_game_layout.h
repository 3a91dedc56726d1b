// The special game's part of the number grid panel: the two mode buttons (easy: the typed
// list, SP: the grid) and the typed list's panel (number and amount fields with their
// error marks, the add button, the bet rows with their delete buttons, the totals, the
// button of picker 5 and the submit button). A bet row holds the texts of SpecialRowText.
//
//   SpecialGameWidgets special = BuildSpecialGamePanel(grid);
//   BindSpecialRows(special, [&](Label& number) { MarketPickers::DeletedBetEasy(...); });
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <memory>

#include "client/betting/betting_layout.h"
#include "client/betting/get_s_pacial_game.h"
#include "platform/ui/label.h"
#include "platform/ui/node.h"

namespace client {

SpecialGameWidgets BuildSpecialGamePanel(const BettingGridWidgets& grid);

// Gives the bet rows their template; a row's delete button passes the row's number text
// to `on_delete`.
void BindSpecialRows(const SpecialGameWidgets& special,
                     std::function<void(platform::ui::Label&)> on_delete);

std::unique_ptr<platform::ui::Node> BuildSpecialRow(
    const std::function<void(platform::ui::Label&)>& on_delete);

}  // namespace client
