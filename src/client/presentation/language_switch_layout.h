// The language switch: a caption and two buttons, English and हिंदी, with the marker that
// shows while Hindi is on; and the entries of a screen's fixed texts from its table.
//
//   LanguageSwitchWidgets language = BuildLanguageSwitch();  // a row to place
//   auto entries = LanguageEntries(screen, kLobbyTexts);
//
// Threads: UI thread only.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "client/presentation/simple_translator.h"
#include "platform/ui/button.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

struct LanguageSwitchWidgets {
  std::unique_ptr<platform::ui::Panel> row;  // to be placed by the screen
  platform::ui::Button* English = nullptr;
  platform::ui::Button* Hindi = nullptr;
  platform::ui::Panel* HindiBtn = nullptr;
};

// A row named `name`, its switch bound to `translator` once it is attached (BindLanguageSwitch).
LanguageSwitchWidgets BuildLanguageSwitch(std::string_view name);
void BindLanguageSwitch(const LanguageSwitchWidgets& widgets, SimpleTranslator& translator);

// One line of a screen's text table: the Hindi for a fixed English text. With `node` set
// it applies to that label only (one English word that means two things on one screen);
// otherwise to every label that reads `english` when the screen is built.
struct TextTranslation {
  std::string_view english;
  std::string_view hindi;
  std::string_view node = {};
};

// The entries for every label under `root` whose text matches a line of `table`, in
// depth-first order, each with the label's text as its English.
std::vector<LanguageChanger> LanguageEntries(platform::ui::Node& root,
                                             std::span<const TextTranslation> table);

}  // namespace client
