// Turns downloaded or stored bytes into pictures and pictures into PNG files.
// Decoding refuses pictures above a pixel cap before allocating them, so a hostile
// or broken download cannot make the app reserve gigabytes.
//
//   std::optional<Bitmap> qr = codec.Decode(reply.body, kMaxImagePixels);
//   std::string png = codec.EncodePng(*qr);
//
// Threads: any thread; an implementation keeps no shared state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/bitmap.h"

namespace platform {

// 4096 x 4096: far above any QR code, slide or profile picture the app shows.
inline constexpr std::int64_t kMaxImagePixels = 4096LL * 4096LL;

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // Nothing when the bytes are no picture this codec reads, or it has more than
  // `max_pixels` pixels.
  virtual std::optional<Bitmap> Decode(std::string_view bytes, std::int64_t max_pixels) const = 0;
  // PNG file bytes; empty for an empty or malformed bitmap.
  virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

// The headless codec: PNG only, through libpng.
class PngImageCodec : public ImageCodec {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes, std::int64_t max_pixels) const override;
  std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace platform
