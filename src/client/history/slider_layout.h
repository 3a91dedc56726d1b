// The Lobby's picture slider: a horizontal scroll view whose content is one slide per
// downloaded picture, in the order the downloads finished.
//
//   SliderWidgets slider = BuildImageSlider(*lists.SliderPlace);
//
// Threads: UI thread only.
#pragma once

#include <memory>

#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/scroll_view.h"

namespace client {

struct SliderWidgets {
  platform::ui::ScrollView* KuchBI = nullptr;
  platform::ui::ListContainer* contentParent = nullptr;  // slides, left to right
};

SliderWidgets BuildImageSlider(platform::ui::Node& parent);

// One slide: an image, filled by the slider.
std::unique_ptr<platform::ui::Node> BuildSlide();

}  // namespace client
