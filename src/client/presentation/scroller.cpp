/*
 * Finds the text field inside a row by position and focuses it; when there is none, it logs an
 * error and requests no focus.
 */
#include "client/presentation/scroller.h"

#include "platform/log/log.h"
#include "platform/ui/text_field.h"

namespace client {

void Scroller::HideButton(platform::ui::Node& target) {
  platform::ui::Node* child = target.Child(1);
  platform::ui::TextField* field =
      child != nullptr ? child->FindFirstOfKind<platform::ui::TextField>() : nullptr;
  if (field == nullptr) {
    platform::LogError("Target object is null.");
    return;
  }
  field->RequestFocus();
}

}  // namespace client
