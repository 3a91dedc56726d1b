#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace platform::ui {

ToggleGroup::ToggleGroup(SwitchOff switch_off) : switch_off_(switch_off) {}

void ToggleGroup::Join(Toggle* toggle) {
  members_.push_back(toggle);
}

void ToggleGroup::Leave(Toggle* toggle) {
  std::erase(members_, toggle);
}

void ToggleGroup::TurnOthersOff(const Toggle* on_member) {
  // A change handler may make members join or leave; walk a copy and skip leavers.
  const std::vector<Toggle*> snapshot = members_;
  for (Toggle* member : snapshot) {
    if (member == on_member ||
        std::find(members_.begin(), members_.end(), member) == members_.end())
      continue;
    member->SetIsOn(false);
  }
}

}  // namespace platform::ui
