/*
 * Sets up the label once, when the component starts, and does nothing for a null label. Nothing
 * here runs per frame, so a later write to the label is not undone.
 */
#include "client/presentation/hindi_text_fix.h"

#include <utility>

#include "platform/log/log.h"

namespace client {

HindiTextFix::HindiTextFix(platform::ui::Screen& screen,
                           platform::ui::Label* label,
                           std::string hindi_font)
    : Component(screen), textElement(label), hindiFontAsset(std::move(hindi_font)) {}

void HindiTextFix::Start() {
  if (textElement == nullptr)
    return;
  if (!hindiFontAsset.empty())
    textElement->SetFontFamily(hindiFontAsset);
  textElement->SetText(kText);
  platform::LogInfo("Displayed Text: " + textElement->text());
}

}  // namespace client
