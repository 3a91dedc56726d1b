// The Lobby's strip of the operator's pictures: the list comes from "imageslider.php" once,
// when the Lobby starts; each picture is downloaded from the image base address and added
// as a slide when it has arrived and decodes (a failed or undecodable picture is skipped);
// every `slideInterval` seconds of frame time the view moves on to the next slide, back to
// the first after the last.
//
//   screen.Attach<ImageSlider>(context, slider_widgets);
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/history/slider_layout.h"
#include "platform/device/image_codec.h"
#include "platform/json/record_binding.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"

namespace client {

// One entry of the "imageslider.php" reply: a picture's path under the image base.
struct QRCodes {
  std::string imageUrls;
};
MATKA_JSON_FIELDS(QRCodes, imageUrls)

class ImageSlider : public platform::ui::Component {
 public:
  static constexpr int slideInterval = 5;

  ImageSlider(platform::ui::Screen& screen, AppContext& context, SliderWidgets widgets);

  platform::Task DownloadQr();
  platform::Task DownloadImage(std::string imageUrl);
  void AddImageToSlider(const platform::ui::Picture& sprite);
  platform::Task AutoPlaySlider();
  void UpdateSliderPosition();

  int currentIndex() const { return currentIndex_; }
  std::size_t slide_count() const { return sprites_.size(); }

  void Start() override;

 private:
  AppContext& context_;
  SliderWidgets widgets_;
  // Checks each download before it becomes a slide: a PNG within the pixel cap.
  platform::PngImageCodec codec_;
  std::vector<platform::ui::Picture> sprites_;
  int currentIndex_ = 0;
};

}  // namespace client
