#include "client/markets/game_rules_fetcher.h"

#include <optional>
#include <utility>

#include "client/foundation/exchange.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/stored_reply.h"
#include "platform/json/decode.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"

namespace client {

namespace {

constexpr std::string_view kEnclosureHead = "{\"rules\":";

// Whether the enclosed answer is an array, as the rules must be: an object or a scalar
// under "rules" is no list of rules, even where it decodes.
bool EnclosesArray(std::string_view json) {
  if (!json.starts_with(kEnclosureHead))
    return false;
  const std::size_t first = json.find_first_not_of(" \t\r\n", kEnclosureHead.size());
  return first != std::string_view::npos && json[first] == '[';
}

}  // namespace

GameRulesFetcher::GameRulesFetcher(platform::ui::Screen& screen,
                                   AppContext& context,
                                   GameRulesWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void GameRulesFetcher::LoadRules() {
  platform::Prefs& prefs = context_.prefs;
  if (prefs.HasKey(keys::kGameRulesLastFetch) && prefs.HasKey(keys::kGameRulesCache)) {
    const std::optional<double> fetched =
        ReadRunningTime(prefs.GetString(keys::kGameRulesLastFetch));
    if (fetched && cacheDuration > context_.clock.UptimeSeconds() - *fetched) {
      platform::LogInfo("Using cached game rules");
      DisplayRules(prefs.GetString(keys::kGameRulesCache));
      return;
    }
  }
  tasks().Start(FetchRulesFromServer());
}

platform::Task GameRulesFetcher::FetchRulesFromServer() {
  Exchanged<RawBody> answer = co_await context_.api.Exchange<RawBody>(endpoint::kGetRules);
  if (!answer.handled()) {
    platform::LogError("API Error: " + answer.error);
    co_return;
  }
  const std::string enclosed = EncloseReply("rules", answer.body);
  context_.prefs.SetString(keys::kGameRulesCache, enclosed);
  context_.prefs.SetString(keys::kGameRulesLastFetch,
                           RunningTimeText(context_.clock.UptimeSeconds()));
  DisplayRules(enclosed);
}

void GameRulesFetcher::DisplayRules(std::string_view json) {
  auto decoded = platform::json::Decode<GameRulesList>(json);
  if (!decoded || !EnclosesArray(json)) {
    platform::LogWarning("No rules found in JSON.");
    return;
  }
  const std::vector<GameRule>& rules = decoded->rules;
  platform::ui::Label* texts[] = {widgets_.RuleText1, widgets_.RuleText2, widgets_.RuleText3};
  for (std::size_t i = 0; i < 3; ++i)
    texts[i]->SetText(i < rules.size() ? FormatText(rules[i].pannaname) : std::string());
}

std::string GameRulesFetcher::FormatText(std::string_view input) {
  // One pass from the left, each backslash followed by n or r becoming its break: the same
  // as replacing every "\n" and then every "\r", as neither can make or split the other.
  std::string text;
  text.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char next = i + 1 < input.size() ? input[i + 1] : '\0';
    if (input[i] == '\\' && (next == 'n' || next == 'r')) {
      text.push_back(next == 'n' ? '\n' : '\r');
      ++i;
    } else {
      text.push_back(input[i]);
    }
  }
  return text;
}

}  // namespace client
