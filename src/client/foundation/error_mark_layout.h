// The red "Invalid" mark beside an entry field of the betting panels, hidden until the
// controller finds the field's text wrong.
//
//   Panel& mark = AddErrorMark(row, "DigitError");
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

platform::ui::Panel& AddErrorMark(platform::ui::Node& parent, std::string name);

}  // namespace client
