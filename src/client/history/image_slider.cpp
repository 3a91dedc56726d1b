/*
 * Downloads pictures, appends them as slides and moves the scroll view along on a timer. Start
 * launches two independent tasks: DownloadQr fetches the list and starts one DownloadImage per
 * entry, while AutoPlaySlider loops without end. They meet in `sprites_`, which the downloads
 * append to and the timer reads for the slide count.
 */
#include "client/history/image_slider.h"

#include <utility>

#include "client/foundation/exchange.h"
#include "platform/log/log.h"
#include "platform/runtime/send_awaiter.h"
#include "platform/runtime/time_awaiter.h"

namespace client {

ImageSlider::ImageSlider(platform::ui::Screen& screen, AppContext& context, SliderWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void ImageSlider::Start() {
  tasks().Start(DownloadQr());
  tasks().Start(AutoPlaySlider());
}

platform::Task ImageSlider::DownloadQr() {
  Exchanged<std::vector<QRCodes>> answer =
      co_await context_.api.Exchange<std::vector<QRCodes>>(endpoint::kImageSlider);
  if (!answer.ok())
    co_return;
  // Side by side: each download adds its slide when it arrives.
  for (QRCodes& entry : answer.reply)
    tasks().Start(DownloadImage(std::move(entry.imageUrls)));
}

platform::Task ImageSlider::DownloadImage(std::string imageUrl) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::kGet;
  // Joined without a separator, so one of the two parts has to bring the slash.
  request.url = context_.urls.image_url + imageUrl;
  platform::LogInfo(request.url);
  platform::HttpResult result = co_await platform::Send(std::move(request));
  if (!result.transfer_ok) {
    platform::LogError("Failed to download image: " + result.error);
    co_return;
  }
  // The renderer decodes the bytes again; this check keeps a broken or oversized picture
  // from ever becoming a slide.
  if (!codec_.Decode(result.body, platform::kMaxImagePixels)) {
    platform::LogError("Failed to download image: not a picture within " +
                       std::to_string(platform::kMaxImagePixels) + " pixels");
    co_return;
  }
  platform::ui::Picture sprite = platform::ui::Picture::FromBytes(
      std::vector<std::uint8_t>(result.body.begin(), result.body.end()));
  // Appended after the checks above, so a failed picture never counts as a position to scroll to.
  sprites_.push_back(sprite);
  AddImageToSlider(sprite);
}

void ImageSlider::AddImageToSlider(const platform::ui::Picture& sprite) {
  platform::ui::Node* slide = widgets_.contentParent->AddRow();
  if (slide != nullptr && slide->kind() == platform::ui::NodeKind::kImage)
    static_cast<platform::ui::Image*>(slide)->SetPicture(sprite);
}

platform::Task ImageSlider::AutoPlaySlider() {
  for (;;) {
    co_await platform::Wait(slideInterval);
    // Until the first picture arrives there is nothing to show, and the modulo below would divide
    // by zero.
    if (sprites_.empty())
      continue;
    currentIndex_ = (currentIndex_ + 1) % static_cast<int>(sprites_.size());
    UpdateSliderPosition();
  }
}

void ImageSlider::UpdateSliderPosition() {
  const std::size_t count = sprites_.size();
  // Spreads the slides evenly from 0 to 1: with 5 slides, index 1 gives 1/4 = 0.25 and index 4
  // gives 1. A single slide would divide by zero, so it stays at 0.
  const double x = count > 1 ? currentIndex_ / static_cast<double>(count - 1) : 0.0;
  widgets_.KuchBI->SetPosition({x, widgets_.KuchBI->position().y});
}

}  // namespace client
