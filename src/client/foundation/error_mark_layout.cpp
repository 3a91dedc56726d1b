/*
 * Builds the mark as a styled panel holding one label, and returns it inactive, so the caller
 * decides when it shows.
 */
#include "client/foundation/error_mark_layout.h"

#include <utility>

#include "platform/ui/widget_builders.h"

namespace client {

platform::ui::Panel& AddErrorMark(platform::ui::Node& parent, std::string name) {
  platform::ui::Panel& mark =
      platform::ui::Styled(parent.Add<platform::ui::Panel>(std::move(name)), "error-mark");
  platform::ui::AddStyledLabel(mark, mark.name() + "Text", "error-text", "Invalid");
  mark.SetActive(false);
  return mark;
}

}  // namespace client
