// The desktop's image codec: whatever picture formats Qt reads (PNG, JPEG, WebP, BMP ...),
// refused above the pixel cap before any pixel is decoded; PNG encoding as the headless
// codec does it. A truncated PNG or JPEG is refused, not drawn with a grey tail.
//
//   QtImageCodec codec;
//   std::optional<Bitmap> photo = codec.Decode(file_bytes, kMaxImagePixels);
//
// Threads: any thread.
#pragma once

#include "platform/device/image_codec.h"

namespace desktop {

class QtImageCodec : public platform::ImageCodec {
 public:
  std::optional<platform::Bitmap> Decode(std::string_view bytes,
                                         std::int64_t max_pixels) const override;
  std::string EncodePng(const platform::Bitmap& bitmap) const override;

 private:
  platform::PngImageCodec png_;
};

}  // namespace desktop
