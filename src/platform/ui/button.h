// A tappable button with ordered click handlers. Its caption, icon and other looks are
// child nodes (a Label, an Image) that the layout adds.
//
//   button.clicked().Add([this] { LoginWithPassword(); });
//   InputResult r = button.Press();  // as a user's tap: refused when hidden or disabled
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class Button : public Selectable {
 public:
  static constexpr NodeKind kKind = NodeKind::kButton;

  explicit Button(std::string name);

  EventHandlers<>& clicked() { return clicked_; }

  // A user's tap: runs the click handlers in order when the button is shown and
  // interactive; otherwise nothing runs and the answer says why. A handler may
  // destroy the button (and its row); the remaining handlers are then skipped.
  InputResult Press();

 private:
  EventHandlers<> clicked_;
};

}  // namespace platform::ui
