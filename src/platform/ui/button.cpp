/*
 * Gates a tap before firing click handlers.
 */
#include "platform/ui/button.h"

#include <utility>

namespace platform::ui {

Button::Button(std::string name) : Selectable(kKind, std::move(name)) {}

InputResult Button::Press() {
  const InputResult result = CheckUserCanOperate();
  if (result == InputResult::kAccepted)
    clicked_.Fire();
  // A local, still valid if a handler destroyed this button.
  return result;
}

}  // namespace platform::ui
