/*
 * Turns raw grey or RGB pixels into PNG bytes in memory through libpng's simplified write API.
 * Malformed dimensions or a wrong pixel count are refused before libpng sees the buffer.
 */
#include "server/markets/png_encoder.h"

#include <png.h>

#include <cstring>

namespace server::markets {

std::optional<std::string> EncodePng(const RasterImage& image) {
  if (image.width <= 0 || image.height <= 0 || (image.channels != 1 && image.channels != 3)) {
    return std::nullopt;
  }
  const size_t row_bytes = static_cast<size_t>(image.width) * image.channels;
  // libpng gets only a pointer and a stride, so the exact size must hold here: a 2 by 1 RGB image
  // needs 6 bytes.
  if (image.pixels.size() != row_bytes * image.height)
    return std::nullopt;

  // libpng expects a cleared structure with its version set before the first call.
  png_image header;
  std::memset(&header, 0, sizeof header);
  header.version = PNG_IMAGE_VERSION;
  header.width = static_cast<png_uint_32>(image.width);
  header.height = static_cast<png_uint_32>(image.height);
  header.format = image.channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;

  // The first call only measures; the second writes into a buffer of that size.
  png_alloc_size_t size = 0;
  const auto stride = static_cast<png_int_32>(row_bytes);
  if (!png_image_write_to_memory(&header, nullptr, &size, 0, image.pixels.data(), stride,
                                 nullptr)) {
    png_image_free(&header);
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, image.pixels.data(), stride,
                                 nullptr)) {
    png_image_free(&header);
    return std::nullopt;
  }
  // The second call sets size to the bytes really written, so the string is cut to match.
  bytes.resize(size);
  return bytes;
}

}  // namespace server::markets
