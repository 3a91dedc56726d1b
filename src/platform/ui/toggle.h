// An on/off switch (check box or radio button), optionally one of a ToggleGroup in
// which at most one member is on.
//
//   toggle.value_changed().Add([this](const bool& on) { Filter(on); });
//   toggle.UserToggle(true);  // as a user's tap
//
// Threads: UI thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  static constexpr NodeKind kKind = NodeKind::kToggle;

  explicit Toggle(std::string name, bool is_on = false);
  ~Toggle() override;

  bool is_on() const { return is_on_; }
  // Fires `value_changed` when the state changes. Turning a group member on first turns
  // the group's other members off, each with its own event.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  EventHandlers<bool>& value_changed() { return value_changed_; }

  // Joins `group` (or leaves any group with null). The group lives as long as any
  // member holds it.
  void SetGroup(std::shared_ptr<ToggleGroup> group);
  ToggleGroup* group() const { return group_.get(); }

  // A user's tap that leaves the toggle `on`. In a group that does not allow all
  // members off, switching off the member that is on is ignored, as on a phone.
  InputResult UserToggle(bool on);

 private:
  bool is_on_;
  EventHandlers<bool> value_changed_;
  std::shared_ptr<ToggleGroup> group_;
};

}  // namespace platform::ui
