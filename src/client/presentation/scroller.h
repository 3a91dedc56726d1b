// Puts the keyboard focus into a row's text field: the field of the row's second child.
//
//   scroller.HideButton(row);
//
// Threads: UI thread only.
#pragma once

#include "platform/ui/component.h"
#include "platform/ui/node.h"

namespace client {

class Scroller : public platform::ui::Component {
 public:
  using Component::Component;

  void HideButton(platform::ui::Node& target);
};

}  // namespace client
