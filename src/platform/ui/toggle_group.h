// A set of toggles of which at most one is on (radio buttons). Members join with
// Toggle::SetGroup; the group keeps no ownership of them.
//
//   auto group = std::make_shared<ToggleGroup>(SwitchOff::kAllowed);
//   open_toggle.SetGroup(group);  close_toggle.SetGroup(group);
//
// Threads: UI thread only.
#pragma once

#include <vector>

namespace platform::ui {

class Toggle;

enum class SwitchOff { kNotAllowed, kAllowed };

class ToggleGroup {
 public:
  explicit ToggleGroup(SwitchOff switch_off = SwitchOff::kNotAllowed);

  // Whether a user may switch off the member that is on, leaving none on.
  bool allows_switch_off() const { return switch_off_ == SwitchOff::kAllowed; }
  const std::vector<Toggle*>& members() const { return members_; }

 private:
  friend class Toggle;
  void Join(Toggle* toggle);
  void Leave(Toggle* toggle);
  // Turns every member but `on_member` off, with their change events.
  void TurnOthersOff(const Toggle* on_member);

  SwitchOff switch_off_;
  std::vector<Toggle*> members_;
};

}  // namespace platform::ui
