/*
 * Builds the slider's scroll view, the row container inside it and the empty image used as its
 * slide template. Because the container makes its rows with BuildSlide, ImageSlider receives image
 * nodes it can put pictures into.
 */
#include "client/history/slider_layout.h"

#include "platform/ui/image.h"
#include "platform/ui/layout_hints.h"

namespace client {

using platform::ui::Arrangement;
using platform::ui::LayoutHints;

std::unique_ptr<platform::ui::Node> BuildSlide() {
  auto slide = std::make_unique<platform::ui::Image>("Slide");
  slide->SetLayout(
      LayoutHints{.preferred_width = 154, .preferred_height = 64, .style_class = "slide"});
  return slide;
}

SliderWidgets BuildImageSlider(platform::ui::Node& parent) {
  SliderWidgets w;
  w.KuchBI = &parent.Add<platform::ui::ScrollView>("KuchBI", platform::ui::ScrollAxis::kHorizontal);
  w.KuchBI->SetLayout(LayoutHints{.preferred_height = 64, .style_class = "slider"});
  // Starts at the left end, matching ImageSlider's initial index of 0.
  w.KuchBI->SetPosition({0, 0});
  w.contentParent = &w.KuchBI->Add<platform::ui::ListContainer>("contentParent", BuildSlide);
  w.contentParent->SetLayout(
      LayoutHints{.arrangement = Arrangement::kRow, .style_class = "slides"});
  return w;
}

}  // namespace client
