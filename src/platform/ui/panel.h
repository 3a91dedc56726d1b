// A plain container node: groups children, is shown and hidden as a whole.
//
//   Panel& login = screen.Add<Panel>("LoginPanel");
//   login.SetActive(false);
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/node.h"

namespace platform::ui {

class Panel : public Node {
 public:
  static constexpr NodeKind kKind = NodeKind::kPanel;

  explicit Panel(std::string name) : Node(kKind, std::move(name)) {}
};

}  // namespace platform::ui
