#include "platform/ui/label.h"

#include <utility>

namespace platform::ui {

Label::Label(std::string name, std::string text)
    : Node(kKind, std::move(name)), text_(std::move(text)) {}

void Label::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  MarkChanged();
}

void Label::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkChanged();
}

void Label::SetRichText(bool rich_text) {
  if (rich_text_ == rich_text) return;
  rich_text_ = rich_text;
  MarkChanged();
}

}  // namespace platform::ui
