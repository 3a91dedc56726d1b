#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::ui {
namespace {

double ClampUnit(double value) {
  // A NaN from a caller's 0/0 would stick forever; treat it as the start.
  return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

Vec2 Clamped(Vec2 position) {
  return Vec2{ClampUnit(position.x), ClampUnit(position.y)};
}

}  // namespace

ScrollView::ScrollView(std::string name, ScrollAxis axis)
    : Node(kKind, std::move(name)), axis_(axis) {}

void ScrollView::SetPosition(Vec2 position) {
  if (Update(position_, Clamped(position)))
    value_changed_.Fire(position_);
}

InputResult ScrollView::UserScroll(double x, double y) {
  if (!IsShown())
    return InputResult::kNotShown;
  SetPosition(Vec2{x, y});
  return InputResult::kAccepted;
}

}  // namespace platform::ui
