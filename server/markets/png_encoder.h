// PNG encoding of small generated pictures (the payment QR code, demo slides).
//
//   RasterImage image{.width = 2, .height = 1, .channels = 1, .pixels = {0, 255}};
//   std::optional<std::string> png = EncodePng(image);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server::markets {

struct RasterImage {
  int width = 0;
  int height = 0;
  int channels = 1;             // 1: grey, 3: RGB
  std::vector<uint8_t> pixels;  // rows top to bottom, width * channels bytes each
};

// The PNG file bytes, or nothing when the image is malformed or libpng fails.
std::optional<std::string> EncodePng(const RasterImage& image);

}  // namespace server::markets
