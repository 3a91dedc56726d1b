#include "desktop/picture_view.h"

#include <QBuffer>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/device/image_codec.h"

namespace desktop {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

enum class PngKind { kNone, kOpaque, kTranslucent };

// Whether `bytes` is a PNG whose image libpng's simple reader gives exactly as Qt's reader
// does, and whether it has transparency: true colour of 8 bits a channel, in sRGB's gamma
// or none named. That reader corrects other gammas, which Qt's reader leaves as they are,
// and Qt keeps a palette or grey image in a format of its own, which it scales in its own
// way; those are left to Qt.
PngKind PlainPng(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kIhdrEnd = 8 + 8 + 13;
  constexpr std::uint8_t kTrueColour = 2;
  constexpr std::uint8_t kTrueColourWithAlpha = 6;
  constexpr std::uint32_t kSrgbGamma = 45455;
  if (bytes.size() < kIhdrEnd ||
      !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
      std::memcmp(&bytes[12], "IHDR", 4) != 0) {
    return PngKind::kNone;
  }
  const std::uint8_t bit_depth = bytes[24];
  const std::uint8_t colour_type = bytes[25];
  if (bit_depth != 8 || (colour_type != kTrueColour && colour_type != kTrueColourWithAlpha)) {
    return PngKind::kNone;
  }
  bool translucent = colour_type == kTrueColourWithAlpha;
  // The chunks before the image data: gamma and transparency come there.
  std::size_t at = 8;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t length = BigEndian32(&bytes[at]);
    const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
    if (std::memcmp(type, "IDAT", 4) == 0) {
      return translucent ? PngKind::kTranslucent : PngKind::kOpaque;
    }
    if (length > bytes.size() - at - 8) return PngKind::kNone;
    if (std::memcmp(type, "gAMA", 4) == 0 &&
        (length != 4 || BigEndian32(&bytes[at + 8]) != kSrgbGamma)) {
      return PngKind::kNone;
    }
    if (std::memcmp(type, "tRNS", 4) == 0) translucent = true;
    at += std::size_t{length} + 12;
  }
  return PngKind::kNone;
}

// Decodes a plain PNG with libpng instead of Qt's reader: Qt 6 looks for a reader among
// its image format plugins first, and loads every installed one to ask (each plugin's
// library and the libraries it needs stay in memory for good). The image has the format
// Qt's reader gives.
QImage DecodePlainPng(const std::vector<std::uint8_t>& bytes, PngKind kind, qint64 max_pixels) {
  const std::optional<platform::Bitmap> bitmap = platform::PngImageCodec().Decode(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), max_pixels);
  if (!bitmap) return {};
  const QImage rgba(bitmap->rgba.data(), bitmap->width, bitmap->height, bitmap->width * 4,
                    QImage::Format_RGBA8888);
  return rgba.convertToFormat(kind == PngKind::kTranslucent ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
}

}  // namespace

QImage DecodeCapped(const std::vector<std::uint8_t>& bytes, qint64 max_pixels) {
  if (const PngKind kind = PlainPng(bytes); kind != PngKind::kNone) {
    // A file libpng refuses (cut off, or past the cap) goes to Qt's reader, as before.
    QImage image = DecodePlainPng(bytes, kind, max_pixels);
    if (!image.isNull()) return image;
  }
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || qint64{size.width()} * size.height() > max_pixels) return {};
  return reader.read();
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::SetContent(const platform::ui::Picture& picture, platform::ui::Color color,
                             double rotation) {
  if (!(picture == picture_)) {
    picture_ = picture;
    decoded_ = {};
    fitted_ = {};
    decode_failed_ = false;
    if (picture_.bytes) {
      decoded_ = DecodeCapped(*picture_.bytes, platform::kMaxImagePixels);
      decode_failed_ = decoded_.isNull();
    }
    natural_size_ = decoded_.size();
  }
  color_ = QColor::fromRgbF(color.r, color.g, color.b, color.a);
  rotation_ = rotation;
  update();
}

QSize PictureView::sizeHint() const {
  if (!natural_size_.isEmpty()) return natural_size_.scaled(360, 360, Qt::KeepAspectRatio);
  return {32, 32};
}

const QImage& PictureView::Fitted(QSize size) {
  if (fitted_.size() == size) return fitted_;
  const QImage full = decoded_.isNull() ? DecodeCapped(*picture_.bytes, platform::kMaxImagePixels)
                                        : std::move(decoded_);
  decoded_ = {};
  fitted_ = full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return fitted_;
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The model turns anticlockwise for positive degrees; Qt turns clockwise.
  painter.translate(width() / 2.0, height() / 2.0);
  painter.rotate(-rotation_);
  painter.translate(-width() / 2.0, -height() / 2.0);
  const QRectF box = rect();
  if (!natural_size_.isEmpty()) {
    const QSizeF fitted = QSizeF(natural_size_).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    const QSize pixels = (fitted * devicePixelRatioF()).toSize().expandedTo({1, 1});
    painter.setOpacity(color_.alphaF());
    painter.drawImage(target, Fitted(pixels));
  } else if (!picture_.name.empty()) {
    DrawNamed(painter, box.adjusted(2, 2, -2, -2));
  } else if (picture_.bytes == nullptr) {
    painter.fillRect(box, color_);
  } else {
    // Refused bytes: a frame says "no picture" instead of leaving a hole.
    painter.setPen(QPen(QColor("#3A4050"), 2));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 6, 6);
  }
}

void PictureView::DrawNamed(QPainter& painter, const QRectF& box) const {
  const QString name = QString::fromStdString(picture_.name);
  const qreal s = std::min(box.width(), box.height());
  const QRectF sq(box.center() - QPointF(s / 2, s / 2), QSizeF(s, s));
  QPen pen(color_, std::max<qreal>(2, s / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (name == "seeon" || name == "seeoff") {
    QPainterPath eye;
    eye.moveTo(sq.left(), sq.center().y());
    eye.quadTo(sq.center().x(), sq.top() + s * 0.05, sq.right(), sq.center().y());
    eye.quadTo(sq.center().x(), sq.bottom() - s * 0.05, sq.left(), sq.center().y());
    painter.drawPath(eye);
    painter.setBrush(color_);
    painter.drawEllipse(sq.center(), s * 0.14, s * 0.14);
    if (name == "seeoff") painter.drawLine(sq.topLeft() + QPointF(s * .1, s * .1),
                                           sq.bottomRight() - QPointF(s * .1, s * .1));
  } else if (name == "spinner") {
    for (int i = 0; i < 8; ++i) {
      QColor c = color_;
      c.setAlphaF(0.25 + 0.75 * i / 7.0);
      painter.setPen(QPen(c, s / 10, Qt::SolidLine, Qt::RoundCap));
      painter.drawArc(sq.adjusted(s * .1, s * .1, -s * .1, -s * .1), i * 45 * 16, 30 * 16);
    }
  } else if (name == "refresh") {
    const QRectF ring = sq.adjusted(s * .18, s * .18, -s * .18, -s * .18);
    painter.drawArc(ring, 40 * 16, 280 * 16);
    const QPointF tip(ring.right(), ring.center().y() - ring.height() * 0.32);
    painter.setBrush(color_);
    painter.drawPolygon(QPolygonF({tip + QPointF(-s * .16, -s * .02), tip + QPointF(s * .08, -s * .14),
                                   tip + QPointF(s * .06, s * .14)}));
  } else if (name == "profile") {
    // No picture chosen yet: a head and shoulders.
    painter.setBrush(color_);
    painter.drawEllipse(QRectF(sq.left() + s * .35, sq.top() + s * .16, s * .3, s * .3));
    painter.drawChord(QRectF(sq.left() + s * .18, sq.top() + s * .52, s * .64, s * .6), 0, 180 * 16);
  } else if (name == "menu") {
    for (int i = 0; i < 3; ++i) {
      const qreal y = sq.top() + s * (0.25 + 0.25 * i);
      painter.drawLine(QPointF(sq.left() + s * .15, y), QPointF(sq.right() - s * .15, y));
    }
  } else if (name == "close") {
    painter.drawLine(sq.topLeft() + QPointF(s * .25, s * .25), sq.bottomRight() - QPointF(s * .25, s * .25));
    painter.drawLine(sq.topRight() + QPointF(-s * .25, s * .25), sq.bottomLeft() + QPointF(s * .25, -s * .25));
  } else if (name == "SelectBtn" || name == "NotSelectBtn") {
    // A check box: an empty frame, or filled in gold with a tick when chosen.
    const QRectF frame = sq.adjusted(s * .08, s * .08, -s * .08, -s * .08);
    if (name == "SelectBtn") {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor("#F5B301"));
      painter.drawRoundedRect(frame, s * .18, s * .18);
      painter.setPen(QPen(QColor("#0E0F14"), s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(
          QPolygonF({frame.topLeft() + QPointF(frame.width() * .22, frame.height() * .52),
                     frame.topLeft() + QPointF(frame.width() * .42, frame.height() * .72),
                     frame.topLeft() + QPointF(frame.width() * .78, frame.height() * .30)}));
    } else {
      painter.setPen(QPen(QColor("#9AA0B0"), std::max<qreal>(2, s / 12)));
      painter.drawRoundedRect(frame, s * .18, s * .18);
    }
  } else if (name.startsWith("game") && name.size() > 4) {
    // A game type's icon: its code in a rounded tile, the same number the menu sends.
    painter.drawRoundedRect(sq, s * .2, s * .2);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.4));
    painter.setFont(font);
    painter.drawText(sq, Qt::AlignCenter, name.mid(4));
  } else {
    // A picture the look has no drawing for: its initial in a rounded tile.
    painter.drawRoundedRect(sq, s * .2, s * .2);
    painter.drawText(sq, Qt::AlignCenter, name.left(1).toUpper());
  }
}

}  // namespace desktop
