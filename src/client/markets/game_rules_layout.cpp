/*
 * Builds the rules card with a scroll view and returns pointers to its three labels, which
 * GameRulesFetcher::DisplayRules fills, blanking those that have no rule.
 */
#include "client/markets/game_rules_layout.h"

#include "client/foundation/card_panel_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

GameRulesWidgets BuildGameRulesPanel(platform::ui::Node& parent) {
  using platform::ui::Styled;
  GameRulesWidgets w;
  const CardPanel card = AddCardPanel(parent, "RulesPanel", "RulesTitle", "Game Rules");
  w.RulesPanel = card.panel;
  auto& scroll = Styled(card.panel->Add<platform::ui::ScrollView>("RulesScroll"), "list-scroll");
  // Addresses of the fields of `w`: the loop stores each new label through them, so texts[i] and
  // names[i] must stay in step.
  platform::ui::Label** texts[] = {&w.RuleText1, &w.RuleText2, &w.RuleText3};
  const char* names[] = {"RuleText1", "RuleText2", "RuleText3"};
  for (int i = 0; i < 3; ++i) {
    *texts[i] = &platform::ui::AddStyledLabel(scroll, names[i], "rule-text");
    (*texts[i])->SetRichText(false);
  }
  return w;
}

}  // namespace client
