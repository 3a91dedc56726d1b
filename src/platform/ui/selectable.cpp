/*
 * Decides whether user input may reach a widget, testing visibility through its ancestors before
 * its own flag, so a hidden, disabled widget reports kNotShown.
 */
#include "platform/ui/selectable.h"

#include <utility>

namespace platform::ui {

Selectable::Selectable(NodeKind kind, std::string name) : Node(kind, std::move(name)) {}

void Selectable::SetInteractive(bool interactive) {
  Update(interactive_, interactive);
}

InputResult Selectable::CheckUserCanOperate() const {
  if (!IsShown())
    return InputResult::kNotShown;
  if (!interactive_)
    return InputResult::kNotInteractive;
  return InputResult::kAccepted;
}

}  // namespace platform::ui
