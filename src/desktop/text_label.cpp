#include "desktop/text_label.h"

#include <QEvent>

namespace desktop {

void TextLabel::SetContent(const QString& text, Qt::TextFormat format, bool wrap) {
  bool changed = false;
  if (wordWrap() != wrap) {
    setWordWrap(wrap);
    changed = true;
  }
  if (textFormat() != format) {
    setTextFormat(format);
    changed = true;
  }
  if (this->text() != text) {
    setText(text);
    changed = true;
  }
  if (changed) Forget();
}

int TextLabel::heightForWidth(int width) const {
  for (const Measured& m : measured_) {
    if (m.width == width) return m.height;
  }
  const int height = QLabel::heightForWidth(width);
  measured_[next_] = {width, height};
  next_ = (next_ + 1) % measured_.size();
  return height;
}

bool TextLabel::event(QEvent* event) {
  switch (event->type()) {
    // What the text's size depends on besides the text: its font, its style's margins
    // and borders, and its direction.
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
      Forget();
      break;
    default:
      break;
  }
  return QLabel::event(event);
}

}  // namespace desktop
