#include "desktop/qt_image_codec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace desktop {
namespace {

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// A JPEG or PNG photo decodes to its size; a cut-off file, one above the pixel cap and
// bytes that are no picture decode to nothing.
TEST(QtImageCodecTest, DecodesWholePicturesUnderTheCapOnly) {
  QImage photo(64, 48, QImage::Format_RGB32);
  photo.fill(QColor(10, 200, 30));
  const QtImageCodec codec;
  for (const char* format : {"JPG", "PNG"}) {
    const std::string bytes = Encoded(photo, format);
    const auto whole = codec.Decode(bytes, platform::kMaxImagePixels);
    ASSERT_TRUE(whole.has_value()) << format;
    EXPECT_EQ(whole->width, 64);
    EXPECT_EQ(whole->height, 48);
    EXPECT_FALSE(codec.Decode(bytes.substr(0, bytes.size() * 2 / 3), platform::kMaxImagePixels))
        << format;
    EXPECT_FALSE(codec.Decode(bytes, 64 * 48 - 1)) << format;
  }
  EXPECT_FALSE(codec.Decode("not a picture at all", platform::kMaxImagePixels));
}

}  // namespace
}  // namespace desktop
