#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/picture_view.h"

namespace desktop {
namespace {

// A picture with every channel and, where the format has one, alpha moving across it.
QImage Pattern(QImage::Format format) {
  QImage image(23, 17, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 255 - x * 9 - y * 2));
  }
  return image.convertToFormat(format);
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The image as a PNG from Qt's writer; with `gamma` (in the file's units of 1/100000) a
// gAMA chunk after the header, which Qt 6 no longer writes itself.
std::vector<std::uint8_t> AsPng(const QImage& image, std::uint32_t gamma) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
  std::vector<std::uint8_t> png(bytes.begin(), bytes.end());
  if (gamma == 0)
    return png;
  constexpr std::size_t kAfterHeader = 8 + 8 + 13 + 4;
  std::vector<std::uint8_t> chunk;
  PutBigEndian(chunk, 4);
  chunk.insert(chunk.end(), {'g', 'A', 'M', 'A'});
  PutBigEndian(chunk, gamma);
  PutBigEndian(chunk, Crc32(&chunk[4], 8));
  png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
  return png;
}

QImage ReadWithQt(const std::vector<std::uint8_t>& bytes) {
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).read();
}

// The premultiplied pixels, as a picture is drawn.
std::vector<QRgb> Drawn(const QImage& image) {
  const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<QRgb> pixels;
  for (int y = 0; y < premultiplied.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    pixels.insert(pixels.end(), line, line + premultiplied.width());
  }
  return pixels;
}

// Whichever way a PNG is decoded (libpng for plain true colour, Qt's reader for the rest),
// the picture and its smooth scalings are those Qt's reader gives.
TEST(PictureDecodeTest, PngDrawsAsQtsReaderWouldDrawIt) {
  struct Case {
    const char* name;
    QImage::Format format;
    std::uint32_t gamma;  // 0: no gAMA chunk
  };
  const Case cases[] = {
      {"opaque true colour", QImage::Format_RGB32, 0},
      {"true colour with alpha", QImage::Format_ARGB32, 0},
      {"sRGB gamma named", QImage::Format_ARGB32, 45455},
      {"linear gamma", QImage::Format_ARGB32, 100000},
      {"16 bits a channel", QImage::Format_RGBA64, 0},
      {"grey", QImage::Format_Grayscale8, 0},
      {"palette", QImage::Format_Indexed8, 0},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> png = AsPng(Pattern(c.format), c.gamma);
    const QImage ours = DecodeCapped(png, 1000);
    const QImage qt = ReadWithQt(png);
    ASSERT_FALSE(ours.isNull()) << c.name;
    EXPECT_EQ(ours.format(), qt.format()) << c.name;
    EXPECT_EQ(Drawn(ours), Drawn(qt)) << c.name;
    for (const QSize size : {QSize(9, 5), QSize(61, 40)}) {
      EXPECT_EQ(Drawn(ours.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                Drawn(qt.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
          << c.name << " at " << size.width() << "x" << size.height();
    }
  }
}

// A PNG cut off in its image data shows what Qt's reader makes of it, and one past the
// pixel cap is no picture.
TEST(PictureDecodeTest, CutOffPngAsQtsReaderGivesIt) {
  std::vector<std::uint8_t> png = AsPng(Pattern(QImage::Format_ARGB32), 0);
  EXPECT_TRUE(DecodeCapped(png, 23 * 17 - 1).isNull());
  png.resize(png.size() / 2);
  EXPECT_EQ(Drawn(DecodeCapped(png, 1000)), Drawn(ReadWithQt(png)));
}

}  // namespace
}  // namespace desktop
