// A decoded picture: 8-bit RGBA rows, top to bottom, no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool operator==(const Bitmap&) const = default;
};

}  // namespace platform
