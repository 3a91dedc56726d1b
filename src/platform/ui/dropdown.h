// A drop-down choice among text options; the value is the index of the chosen one.
//
//   dropdown.SetOptions({"Open", "Close"});
//   dropdown.value_changed().Add([this](const int& index) { OnDropdownValueChange(index); });
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class Dropdown : public Selectable {
 public:
  static constexpr NodeKind kKind = NodeKind::kDropdown;

  explicit Dropdown(std::string name);

  const std::vector<std::string>& options() const { return options_; }
  // Replaces the options; the value is kept, brought into the new range.
  void SetOptions(std::vector<std::string> options);
  // The option's index, or -1 when no option has exactly this text.
  int IndexOf(const std::string& option) const;

  int value() const { return value_; }
  // Clamps `index` into the options and fires `value_changed` when the value changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  EventHandlers<int>& value_changed() { return value_changed_; }

  // A user's pick; refused for an index outside the options.
  InputResult UserSelect(int index);

 private:
  int Clamp(int index) const;

  std::vector<std::string> options_;
  int value_ = 0;
  EventHandlers<int> value_changed_;
};

}  // namespace platform::ui
