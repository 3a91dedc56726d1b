#include "desktop/text_label.h"

#include <QEvent>
#include <QStyle>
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
  if (text == this->text() && format == textFormat() && wrap == wrap_asked_) return;
  wrap_asked_ = wrap;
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

int TextLabel::OneLineWidth() const {
  // The room QLabel keeps around its text: margins, the indent on the side it aligns
  // to, and the contents margins (frame, style padding and border).
  const QFontMetrics metrics = fontMetrics();
  int room = 2 * margin();
  int indent_width = indent();
  if (indent_width < 0 && frameWidth() != 0) indent_width = metrics.horizontalAdvance(u'x') - 2 * margin();
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  if (indent_width > 0 && (align & (Qt::AlignLeft | Qt::AlignRight))) room += indent_width;
  const QMargins contents = contentsMargins();
  // One more pixel than the rounded advance, for the fractions of the text's own layout.
  return metrics.horizontalAdvance(text()) + room + contents.left() + contents.right() + 1;
}

int TextLabel::heightForWidth(int width) const {
  for (const Measured& m : measured_) {
    if (m.width == width) return m.height;
  }
  // Wrapped text takes no fewer lines when narrower, so once it fits on one line at some
  // width it does at every greater one: layouts ask about several widths that wide.
  if (!one_line_.known && wordWrap() && textFormat() == Qt::PlainText) {
    one_line_.known = true;
    const int fits = OneLineWidth();
    const int one_line = QLabel::heightForWidth(QWIDGETSIZE_MAX);
    if (QLabel::heightForWidth(fits) == one_line) one_line_ = {true, fits, one_line};
  }
  if (one_line_.width >= 0 && width >= one_line_.width) return one_line_.height;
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
