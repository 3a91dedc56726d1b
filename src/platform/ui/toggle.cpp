#include "platform/ui/toggle.h"

#include <utility>

#include "platform/ui/toggle_group.h"

namespace platform::ui {

Toggle::Toggle(std::string name, bool is_on) : Selectable(kKind, std::move(name)), is_on_(is_on) {}

Toggle::~Toggle() {
  if (group_ != nullptr) group_->Leave(this);
}

void Toggle::Apply(bool on) {
  is_on_ = on;
  MarkChanged();
}

void Toggle::SetIsOn(bool on) {
  if (is_on_ == on) return;
  Apply(on);
  // Keep the group and the node alive-check local: a handler may destroy this toggle.
  const std::shared_ptr<ToggleGroup> group = group_;
  const std::weak_ptr<const void> watch = Watch();
  value_changed_.Fire(on);
  if (on && group != nullptr && !watch.expired()) group->TurnOthersOff(this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (is_on_ == on) return;
  Apply(on);
  if (on && group_ != nullptr) {
    for (Toggle* member : group_->members()) {
      if (member != this) member->SetIsOnWithoutNotify(false);
    }
  }
}

void Toggle::SetGroup(std::shared_ptr<ToggleGroup> group) {
  if (group_ == group) return;
  if (group_ != nullptr) group_->Leave(this);
  group_ = std::move(group);
  if (group_ != nullptr) group_->Join(this);
}

InputResult Toggle::UserToggle(bool on) {
  const InputResult result = CheckUserCanOperate();
  if (result != InputResult::kAccepted) return result;
  if (!on && is_on_ && group_ != nullptr && !group_->allows_switch_off()) return result;
  SetIsOn(on);
  return result;
}

}  // namespace platform::ui
