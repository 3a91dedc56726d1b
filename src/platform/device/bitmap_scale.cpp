/*
 * Derives the target size from the longer side, then sets each target pixel to the rounded mean of
 * its source block, channel by channel. Neighbouring blocks share their edges, so no source pixel
 * is skipped or counted twice.
 */
#include "platform/device/bitmap_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

Bitmap ScaledToFit(const Bitmap& bitmap, int max_side) {
  const int longer = std::max(bitmap.width, bitmap.height);
  // Also returns an empty picture or a limit of zero or less unchanged, so the division below
  // never meets a zero.
  if (longer <= max_side || max_side <= 0)
    return bitmap;
  const double scale = static_cast<double>(max_side) / longer;
  Bitmap out;
  // A 4000 x 3 picture limited to 512 has scale 0.128; its height, 0.384, rounds to 0 and is
  // raised to 1.
  out.width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(bitmap.height * scale)));
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    // The source rows and columns this target pixel covers, at least one of each.
    const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * bitmap.height / out.height);
    const int y1 = std::max(
        y0 + 1, static_cast<int>(static_cast<std::int64_t>(y + 1) * bitmap.height / out.height));
    for (int x = 0; x < out.width; ++x) {
      // Five columns shrunk to two give the blocks 0-1 and 2-4. The product is 64-bit so that it
      // cannot overflow int.
      const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * bitmap.width / out.width);
      const int x1 = std::max(
          x0 + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * bitmap.width / out.width));
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* row =
            &bitmap.rgba[(static_cast<std::size_t>(sy) * bitmap.width + x0) * 4];
        for (int sx = x0; sx < x1; ++sx, row += 4) {
          for (int c = 0; c < 4; ++c)
            sum[c] += row[c];
        }
      }
      const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
      std::uint8_t* target = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
      for (int c = 0; c < 4; ++c)
        target[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace platform
