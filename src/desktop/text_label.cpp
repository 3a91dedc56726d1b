#include "desktop/text_label.h"

#include <QEvent>
#include <QTextBoundaryFinder>

namespace desktop {

namespace {

// Whether the text has a place where a line may break. Text without one is laid out on one
// line whether or not the label wraps, and a label that does not wrap measures it once
// instead of once for every width the layouts ask about (a countdown, a number).
bool CanBreak(const QString& text) {
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary()) {
    if (lines.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) return true;
  }
  return text.contains(QChar::LineFeed);
}

}  // namespace

void TextLabel::SetContent(const QString& text, Qt::TextFormat format, bool wrap) {
  wrap = wrap && (format == Qt::RichText || CanBreak(text));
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
