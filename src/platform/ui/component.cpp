/*
 * Ties a controller's pending work to its screen.
 */
#include "platform/ui/component.h"

#include "platform/ui/screen.h"

namespace platform::ui {

Component::Component(Screen& screen) : screen_(screen), tasks_(screen.loop()) {}

Component::~Component() = default;

ScreenHost& Component::host() const {
  return screen_.host();
}

void Component::RemoveFromScreen() {
  screen_.RemoveComponent(*this);
}

void Component::Stop() {
  if (stopped_)
    return;
  // Set first, so code run by destructors during CancelAll already sees stopped() as true.
  stopped_ = true;
  tasks_.CancelAll();
}

}  // namespace platform::ui
