#include "platform/device/bitmap_scale.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Halving a 4 x 2 picture averages each 2 x 2 block; one that fits is left alone.
TEST(BitmapScaleTest, AveragesTheCoveredPixelsAndKeepsTheAspect) {
  Bitmap picture{4, 2, {}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Columns 0 and 1 are red and black, columns 2 and 3 all blue.
      const std::uint8_t red = x == 0 ? 255 : 0;
      const std::uint8_t blue = x >= 2 ? 255 : 0;
      picture.rgba.insert(picture.rgba.end(), {red, 0, blue, 255});
    }
  }
  const Bitmap half = ScaledToFit(picture, 2);
  EXPECT_EQ(half.width, 2);
  EXPECT_EQ(half.height, 1);
  EXPECT_EQ(half.rgba, (std::vector<std::uint8_t>{128, 0, 0, 255, 0, 0, 255, 255}));
  EXPECT_EQ(ScaledToFit(picture, 4), picture);
}

}  // namespace
}  // namespace platform
