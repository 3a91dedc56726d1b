#include "client/presentation/simple_translator.h"

#include <utility>

#include "platform/log/log.h"

namespace client {

SimpleTranslator::SimpleTranslator(platform::ui::Screen& screen,
                                   std::vector<LanguageChanger> entries,
                                   platform::ui::Panel* hindi_marker)
    : Component(screen), languageChangerList(std::move(entries)), HindiBtn(hindi_marker) {}

void SimpleTranslator::Start() {
  if (languageChangerList.empty())
    platform::LogWarning("SimpleTranslator: no text elements are assigned.");
}

void SimpleTranslator::Hindi() {
  if (HindiBtn != nullptr)
    HindiBtn->SetActive(true);
  for (const LanguageChanger& entry : languageChangerList) {
    if (entry.textObj != nullptr)
      entry.textObj->SetText(entry.hindi_Str);
  }
}

void SimpleTranslator::English() {
  if (HindiBtn != nullptr)
    HindiBtn->SetActive(false);
  for (const LanguageChanger& entry : languageChangerList) {
    if (entry.textObj != nullptr)
      entry.textObj->SetText(entry.english_Str);
  }
}

}  // namespace client
