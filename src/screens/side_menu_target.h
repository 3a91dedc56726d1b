// A panel that a side-menu entry opens: the entry's name and caption, the panel, and what
// else the opening starts (a first load), if anything.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/panel.h"

namespace screens {

struct SideMenuTarget {
  std::string name;
  std::string caption;
  platform::ui::Panel* panel = nullptr;
  std::function<void()> opened;
};

}  // namespace screens
