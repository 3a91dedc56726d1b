/*
 * Passes each setter's value through Update with the field it replaces, while the constructor
 * fills name and text directly.
 */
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

void Label::SetOverflow(TextOverflow overflow) {
  Update(overflow_, overflow);
}

void Label::SetFontFamily(std::string family) {
  Update(font_family_, std::move(family));
}

// Replaces the whole list; SetText does not touch it, so the colours persist across text changes.
void Label::SetGlyphColors(std::vector<GlyphCorners> colors) {
  Update(glyph_colors_, std::move(colors));
}

}  // namespace platform::ui
