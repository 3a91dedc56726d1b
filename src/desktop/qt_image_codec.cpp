#include "desktop/qt_image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace desktop {

namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

// A JPEG ends with its end-of-image marker; Qt would draw a cut-off file's missing rows grey.
bool CutOffJpeg(std::string_view bytes) {
  return StartsWith(bytes, "\xFF\xD8") && !bytes.ends_with("\xFF\xD9");
}

}  // namespace

std::optional<platform::Bitmap> QtImageCodec::Decode(std::string_view bytes,
                                                     std::int64_t max_pixels) const {
  // PNG goes through libpng, which refuses a truncated file outright.
  if (StartsWith(bytes, "\x89PNG"))
    return png_.Decode(bytes, max_pixels);
  if (CutOffJpeg(bytes))
    return std::nullopt;
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The size comes from the header; a huge picture is refused before it is allocated.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() ||
      static_cast<std::int64_t>(size.width()) * size.height() > max_pixels) {
    return std::nullopt;
  }
  QImage image;
  if (!reader.read(&image) || image.size() != size)
    return std::nullopt;
  image = image.convertToFormat(QImage::Format_RGBA8888);
  platform::Bitmap bitmap;
  bitmap.width = image.width();
  bitmap.height = image.height();
  bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.rgba[static_cast<std::size_t>(y) * bitmap.width * 4],
                image.constScanLine(y), static_cast<std::size_t>(bitmap.width) * 4);
  }
  return bitmap;
}

std::string QtImageCodec::EncodePng(const platform::Bitmap& bitmap) const {
  return png_.EncodePng(bitmap);
}

}  // namespace desktop
