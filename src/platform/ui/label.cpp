#include "platform/ui/label.h"

#include <utility>

namespace platform::ui {

Label::Label(std::string name, std::string text)
    : Node(kKind, std::move(name)), text_(std::move(text)) {}

void Label::SetText(std::string text) {
  Update(text_, std::move(text));
}

void Label::SetColor(Color color) {
  Update(color_, color);
}

void Label::SetRichText(bool rich_text) {
  Update(rich_text_, rich_text);
}

}  // namespace platform::ui
