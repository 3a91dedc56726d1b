// The game rules panel: up to three rule texts, one under the other, in a scroll view.
// The texts are shown literally: they are the operator's words, not markup.
//
//   GameRulesWidgets rules = BuildGameRulesPanel(frame.Panels);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/panel_slots.h"
#include "platform/ui/label.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

struct GameRulesWidgets {
  PanelSlots slots() const { return {{panel_slot::kGameRules, RulesPanel}}; }

  platform::ui::Panel* RulesPanel = nullptr;
  platform::ui::Label* RuleText1 = nullptr;
  platform::ui::Label* RuleText2 = nullptr;
  platform::ui::Label* RuleText3 = nullptr;
};

// Builds the hidden panel under `parent`.
GameRulesWidgets BuildGameRulesPanel(platform::ui::Node& parent);

}  // namespace client
