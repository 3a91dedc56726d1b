/*
 * Measures text without fonts: five characters at an advance of 9 come to 45 units.
 */
#include "platform/ui/text_measure.h"

#include "platform/ui/utf8_characters.h"

namespace platform::ui {

float FixedAdvanceTextMeasure::PreferredWidth(const Label& label) const {
  return advance_ * static_cast<float>(CountUtf8Characters(label.text()));
}

float FixedAdvanceTextMeasure::Width(const Node& node) const {
  const int preferred = node.layout().preferred_width;
  // A preferred width of zero or less counts as unset.
  return preferred > 0 ? static_cast<float>(preferred) : screen_width_;
}

}  // namespace platform::ui
