// The base of the widgets a user operates (buttons, fields, toggles, drop-downs): an
// interactive flag and the check every user-input entry point makes first.
//
//   button.SetInteractive(false);      // greyed out; Press() is refused
//   if (field.interactive()) ...
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/input_result.h"
#include "platform/ui/node.h"

namespace platform::ui {

class Selectable : public Node {
 public:
  bool interactive() const { return interactive_; }
  void SetInteractive(bool interactive);

 protected:
  Selectable(NodeKind kind, std::string name);

  // kAccepted when a user could reach the widget: shown and interactive.
  InputResult CheckUserCanOperate() const;

 private:
  bool interactive_ = true;
};

}  // namespace platform::ui
