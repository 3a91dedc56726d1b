// The two-language switch of a screen's fixed texts: each entry ties a label to its
// English and Hindi text, and Hindi() or English() writes one of them into every listed
// label that reads the other, in list order. A label not listed is touched only by the
// table's lines that name it (below), so the server's texts and figures stay as sent.
// The choice is not kept: each screen opens in the texts it was laid out with.
//
// Rows built from the server's data, and fixed texts a controller writes later (a status
// word, a heading that names a market), are not in the list: while Hindi is on, every
// frame translates the labels that changed since the last frame by the screen's `table`,
// and English() gives each of them back the English it had. A label outside the list
// takes only the table's lines that name it, so a server's text that happens to read like
// one of the table's words stays as the server wrote it.
//
//   auto& translator = screen.Attach<SimpleTranslator>(entries, language.HindiBtn, table);
//   translator.Hindi();
//
// Threads: UI thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/presentation/text_translation.h"
#include "platform/runtime/frame_callback_handle.h"
#include "platform/runtime/weak_handle.h"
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
  // `hindi_marker` (may be null) is shown while Hindi is on; `table` (constant, outliving
  // the screen) translates the texts that appear after the screen was built.
  SimpleTranslator(platform::ui::Screen& screen,
                   std::vector<LanguageChanger> entries,
                   platform::ui::Panel* hindi_marker,
                   std::span<const TextTranslation> table = {});

  void Hindi();
  void English();

  void Start() override;

  std::vector<LanguageChanger> languageChangerList;
  platform::ui::Panel* HindiBtn;

 private:
  // A label translated after the screen was built; `alive` expires with the label (its
  // row is rebuilt on every load).
  struct LaterText {
    platform::WeakHandle<const platform::ui::Node> alive;
    platform::ui::Label* label;
    std::string english;
    std::string hindi;
  };

  // Translates every label changed after revision `since` (0: every label).
  void TranslateChangedSince(std::uint64_t since);
  void TranslateLabel(platform::ui::Label& label);

  std::span<const TextTranslation> table_;
  std::unordered_set<const platform::ui::Label*> listed_;
  std::vector<LaterText> later_texts_;
  std::uint64_t seen_revision_ = 0;
  platform::FrameCallbackHandle watch_;
};

}  // namespace client
