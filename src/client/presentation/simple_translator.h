// The two-language switch of a screen's fixed texts: each entry ties a label to its
// English and Hindi text, and Hindi() or English() writes one of them into every listed
// label, in list order. Labels not listed (the server's texts, figures) are never touched.
// The choice is not kept: each screen opens in the texts it was laid out with.
//
//   auto& translator = screen.Attach<SimpleTranslator>(entries, language.HindiBtn);
//   translator.Hindi();
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace client {

struct LanguageChanger {
  platform::ui::Label* textObj = nullptr;
  std::string english_Str;
  std::string hindi_Str;
};

class SimpleTranslator : public platform::ui::Component {
 public:
  // `hindi_marker` (may be null) is shown while Hindi is on.
  SimpleTranslator(platform::ui::Screen& screen,
                   std::vector<LanguageChanger> entries,
                   platform::ui::Panel* hindi_marker);

  void Hindi();
  void English();

  void Start() override;

  std::vector<LanguageChanger> languageChangerList;
  platform::ui::Panel* HindiBtn;
};

}  // namespace client
