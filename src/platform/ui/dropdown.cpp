/*
 * Keeps the selected index clamped to the options; SetValue alone fires value_changed.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>
#include <utility>

namespace platform::ui {

Dropdown::Dropdown(std::string name) : Selectable(kKind, std::move(name)) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
  if (options_ == options)
    return;
  options_ = std::move(options);
  // value_changed does not fire here: value 4 with three new options becomes 2.
  value_ = Clamp(value_);
  MarkChanged();
}

int Dropdown::IndexOf(const std::string& option) const {
  const auto found = std::find(options_.begin(), options_.end(), option);
  return found == options_.end() ? -1 : static_cast<int>(found - options_.begin());
}

int Dropdown::Clamp(int index) const {
  // An empty list gives 0, not -1, since std::clamp needs its low bound not above its high one.
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  return std::clamp(index, 0, last);
}

void Dropdown::SetValue(int index) {
  if (Update(value_, Clamp(index)))
    value_changed_.Fire(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  Update(value_, Clamp(index));
}

InputResult Dropdown::UserSelect(int index) {
  const InputResult result = CheckUserCanOperate();
  if (result != InputResult::kAccepted)
    return result;
  // SetValue would clamp a bad index, so a pick is refused first.
  if (index < 0 || index >= static_cast<int>(options_.size()))
    return InputResult::kNoSuchOption;
  // Picking the current option is accepted but fires nothing.
  SetValue(index);
  return result;
}

}  // namespace platform::ui
