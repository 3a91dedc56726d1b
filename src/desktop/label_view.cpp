#include "desktop/label_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <string_view>

#include "platform/ui/utf8_characters.h"

namespace desktop {

namespace {

QColor ToQt(platform::ui::Rgba8 c) {
  return QColor(c.r, c.g, c.b, c.a);
}

// A brush that blends the four corners over `box` bilinearly: a 2 x 2 picture of the
// corners, scaled smoothly to the box.
QBrush CornerGradient(const platform::ui::GlyphCorners& glyph, const QRectF& box) {
  QImage corners(2, 2, QImage::Format_ARGB32);
  corners.setPixelColor(0, 1, ToQt(glyph.corners[0]));  // bottom left
  corners.setPixelColor(0, 0, ToQt(glyph.corners[1]));  // top left
  corners.setPixelColor(1, 0, ToQt(glyph.corners[2]));  // top right
  corners.setPixelColor(1, 1, ToQt(glyph.corners[3]));  // bottom right
  // Each source pixel's centre lands on its corner: scale 2 x 2 up by the box over 1 x 1.
  const int width = std::max(2, static_cast<int>(box.width() * 2));
  const int height = std::max(2, static_cast<int>(box.height() * 2));
  const QImage smooth =
      corners.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QBrush brush(smooth);
  QTransform place;
  place.translate(box.left(), box.top());
  place.scale(box.width() / width, box.height() / height);
  brush.setTransform(place);
  return brush;
}

}  // namespace

void LabelView::ApplyEffects(const platform::ui::Label& label) {
  const bool overflows = label.overflow() == platform::ui::TextOverflow::kOverflow;
  if (overflows && wordWrap())
    setWordWrap(false);
  if (caches_drawing_ != overflows) {
    caches_drawing_ = overflows;
    drawn_ = {};
  }
  const QString family = QString::fromStdString(label.font_family());
  if (family != family_) {
    family_ = family;
    QFont own = font();
    if (!family.isEmpty())
      own.setFamilies({family});
    setFont(family.isEmpty() ? QFont() : own);
  }
  if (glyph_colors_ != label.glyph_colors()) {
    glyph_colors_ = label.glyph_colors();
    update();
  }
  UpdateOpacity();
}

void LabelView::UpdateOpacity() {
  const QWidget* parent = parentWidget();
  const bool opaque = caches_drawing_ && glyph_colors_.empty() && parent != nullptr &&
                      parent->testAttribute(Qt::WA_OpaquePaintEvent);
  if (testAttribute(Qt::WA_OpaquePaintEvent) == opaque)
    return;
  setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  drawn_ = {};
  update();
}

QBrush LabelView::Beneath() const {
  const QWidget* parent = parentWidget();
  return parent == nullptr ? QBrush() : parent->palette().brush(parent->backgroundRole());
}

bool LabelView::event(QEvent* event) {
  switch (event->type()) {
    // Everything the drawn text depends on besides the text itself.
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::Polish:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
      drawn_ = {};
      break;
    case QEvent::ParentChange:
      UpdateOpacity();
      break;
    default:
      break;
  }
  const bool handled = TextLabel::event(event);
  // The news line moves every frame: the first move after a change draws the picture
  // that the paints after it copy.
  if (event->type() == QEvent::Move)
    RefreshPicture();
  return handled;
}

bool LabelView::PictureIsCurrent() const {
  return !drawn_.isNull() && drawn_text_ == text() &&
         drawn_.deviceIndependentSize().toSize() == size() &&
         (!testAttribute(Qt::WA_OpaquePaintEvent) || drawn_beneath_ == Beneath());
}

void LabelView::RefreshPicture() {
  if (!caches_drawing_ || drawing_cache_ || !isVisible() || size().isEmpty() ||
      testAttribute(Qt::WA_WState_InPaintEvent) || PictureIsCurrent()) {
    return;
  }
  const qreal ratio = devicePixelRatioF();
  QPixmap drawn(size() * ratio);
  drawn.setDevicePixelRatio(ratio);
  // The label's own drawing, into the picture, over the parent's colour when the label
  // is opaque and over nothing when the parent paints beneath it.
  const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
  drawn_beneath_ = opaque ? Beneath() : QBrush();
  if (opaque) {
    QPainter(&drawn).fillRect(QRect(QPoint(), size()), drawn_beneath_);
  } else {
    drawn.fill(Qt::transparent);
  }
  drawing_cache_ = true;
  render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
  drawing_cache_ = false;
  drawn_ = std::move(drawn);
  drawn_text_ = text();
}

void LabelView::paintEvent(QPaintEvent* event) {
  const bool plain = glyph_colors_.empty() || textFormat() == Qt::RichText;
  if (plain && caches_drawing_ && !drawing_cache_ && PictureIsCurrent()) {
    QPainter(this).drawPixmap(0, 0, drawn_);
    return;
  }
  // Qt paints nothing beneath an opaque label.
  if (testAttribute(Qt::WA_OpaquePaintEvent) && !drawing_cache_)
    QPainter(this).fillRect(event->rect(), Beneath());
  if (plain)
    return QLabel::paintEvent(event);
  const std::string text = this->text().toStdString();
  const QFontMetricsF metrics(font());
  const QRectF area = contentsRect();
  const double width = metrics.horizontalAdvance(this->text());
  double x = area.left();
  if (alignment() & Qt::AlignHCenter)
    x += (area.width() - width) / 2;
  if (alignment() & Qt::AlignRight)
    x += area.width() - width;
  const double baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  std::size_t index = 0;
  for (std::string_view character : platform::ui::Utf8Characters(text)) {
    const QString glyph =
        QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size()));
    const double advance = metrics.horizontalAdvance(glyph);
    if (index < glyph_colors_.size() && platform::ui::IsVisibleCharacter(character)) {
      QPainterPath path;
      path.addText(QPointF(x, baseline), font(), glyph);
      const QRectF box(x, baseline - metrics.ascent(), advance, metrics.height());
      painter.setBrush(CornerGradient(glyph_colors_[index], box));
      painter.drawPath(path);
    }
    x += advance;
    ++index;
  }
}

}  // namespace desktop
