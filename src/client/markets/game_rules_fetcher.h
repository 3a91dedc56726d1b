// The game rules: up to three texts the operator keeps on the server, fetched from
// "getrules.php" when the rules panel opens. The last answer is kept in the store with the
// running time it was fetched at, and reopening within 60 seconds of running time shows it
// without a request. The running time starts at 0 with every start of the app and the
// stored time is compared unchanged, so a copy from an earlier run stays fresh until this
// run's time passes the stored time plus 60.
//
//   screen.Attach<GameRulesFetcher>(context, rules_widgets);
//   rules.LoadRules();  // the rules entry of the side menu
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/markets/game_rules_layout.h"
#include "platform/json/record_binding.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

struct GameRule {
  std::string id;
  std::string pannaname;  // the rule text; "\n" and "\r" written as two characters each
};
MATKA_JSON_FIELDS(GameRule, id, pannaname)

struct GameRulesList {
  std::vector<GameRule> rules;
};
MATKA_JSON_FIELDS(GameRulesList, rules)

class GameRulesFetcher : public platform::ui::Component {
 public:
  static constexpr float cacheDuration = 60;

  GameRulesFetcher(platform::ui::Screen& screen, AppContext& context, GameRulesWidgets widgets);

  void LoadRules();
  platform::Task FetchRulesFromServer();
  void DisplayRules(std::string_view json);
  // Turns the two-character sequences backslash-n and backslash-r into line breaks.
  static std::string FormatText(std::string_view input);

 private:
  AppContext& context_;
  GameRulesWidgets widgets_;
};

}  // namespace client
