/*
 * Converts between PNG bytes and RGBA bitmaps with libpng's simplified API. Both directions use
 * tightly packed rows of four bytes per pixel, and any failure gives an empty result without a
 * reason.
 */
#include <png.h>

#include <cstring>

#include "platform/device/image_codec.h"

namespace platform {

std::optional<Bitmap> PngImageCodec::Decode(std::string_view bytes,
                                            std::int64_t max_pixels) const {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return std::nullopt;
  }
  // Widened to 64 bits before multiplying, since the product of two 32-bit sides can overflow 32
  // bits. Only the header has been read so far, so a refused picture costs no pixel buffer.
  const std::int64_t pixels = std::int64_t{image.width} * image.height;
  if (pixels == 0 || pixels > max_pixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap;
  bitmap.width = static_cast<int>(image.width);
  bitmap.height = static_cast<int>(image.height);
  // Sized after the format is set, because the macro depends on it: 2 x 3 pixels take 24 bytes.
  bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

std::string PngImageCodec::EncodePng(const Bitmap& bitmap) const {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.rgba.size() != static_cast<size_t>(bitmap.width) * bitmap.height * 4) {
    return {};
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer, this call only reports the size needed; the second one writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.rgba.data(), 0, nullptr)) {
    return {};
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.rgba.data(), 0, nullptr)) {
    return {};
  }
  out.resize(size);
  return out;
}

}  // namespace platform
