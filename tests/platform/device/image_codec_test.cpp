#include <gtest/gtest.h>

#include "platform/device/image_codec.h"

namespace platform {
namespace {

Bitmap Checker(int width, int height) {
  Bitmap bitmap{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    const std::uint8_t v = (i % 2) ? 255 : 0;
    bitmap.rgba.insert(bitmap.rgba.end(), {v, std::uint8_t(255 - v), 40, 200});
  }
  return bitmap;
}

// A picture saved as PNG reads back pixel for pixel (the profile picture round trip).
TEST(PngImageCodecTest, EncodedPictureDecodesToTheSamePixels) {
  PngImageCodec codec;
  const Bitmap original = Checker(5, 3);
  const std::string png = codec.EncodePng(original);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(codec.Decode(png, kMaxImagePixels), original);
}

// Bytes that are no PNG, or a PNG above the pixel cap, give nothing instead of a picture.
TEST(PngImageCodecTest, RefusesGarbageAndPicturesAboveTheCap) {
  PngImageCodec codec;
  const std::string png = codec.EncodePng(Checker(20, 10));
  struct Case {
    const char* name;
    std::string bytes;
    std::int64_t cap;
  } cases[] = {
      {"empty", "", kMaxImagePixels},
      {"html error page", "<html>502</html>", kMaxImagePixels},
      {"truncated", png.substr(0, png.size() / 2), kMaxImagePixels},
      {"one pixel over the cap", png, 199},
  };
  for (const Case& c : cases) EXPECT_FALSE(codec.Decode(c.bytes, c.cap)) << c.name;
  EXPECT_TRUE(codec.Decode(png, 200));
}

// A bitmap whose buffer does not match its size is not written out as a broken file.
TEST(PngImageCodecTest, MalformedBitmapEncodesToNothing) {
  PngImageCodec codec;
  Bitmap short_buffer = Checker(4, 4);
  short_buffer.rgba.pop_back();
  EXPECT_TRUE(codec.EncodePng(short_buffer).empty());
  EXPECT_TRUE(codec.EncodePng(Bitmap{}).empty());
}

}  // namespace
}  // namespace platform
