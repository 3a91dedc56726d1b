#include "platform/ui/toggle.h"

#include <utility>

#include "platform/ui/toggle_group.h"

namespace platform::ui {

Toggle::Toggle(std::string name, bool is_on) : Selectable(kKind, std::move(name)), is_on_(is_on) {}

Toggle::~Toggle() {
  if (group_ != nullptr)
    group_->Leave(this);
}

void Toggle::SetIsOn(bool on) {
  if (!Update(is_on_, on))
    return;
  // The others go off first, so this toggle's handlers see the group settled. Their
  // handlers may destroy this toggle; the group is held locally and the watch tells.
  const WeakHandle<const Node> watch = Watch();
  if (on && group_ != nullptr) {
    const std::shared_ptr<ToggleGroup> group = group_;
    group->TurnOthersOff(this);
  }
  if (watch.Get() != nullptr)
    value_changed_.Fire(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (!Update(is_on_, on))
    return;
  if (on && group_ != nullptr) {
    for (Toggle* member : group_->members()) {
      if (member != this)
        member->SetIsOnWithoutNotify(false);
    }
  }
}

void Toggle::SetGroup(std::shared_ptr<ToggleGroup> group) {
  if (group_ == group)
    return;
  if (group_ != nullptr)
    group_->Leave(this);
  group_ = std::move(group);
  if (group_ != nullptr)
    group_->Join(this);
}

InputResult Toggle::UserToggle(bool on) {
  const InputResult result = CheckUserCanOperate();
  if (result != InputResult::kAccepted)
    return result;
  if (!on && is_on_ && group_ != nullptr && !group_->allows_switch_off())
    return result;
  SetIsOn(on);
  return result;
}

}  // namespace platform::ui
