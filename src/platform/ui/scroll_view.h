// A scrolled area; its children are the content. The position is normalised: x from 0
// (left end) to 1 (right end), y from 0 (bottom) to 1 (top).
//
//   slider.SetPosition(Vec2{index / (count - 1.0), 0});
//   grid.value_changed().Add([this](const Vec2& position) { OnScroll(position); });
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/event_handlers.h"
#include "platform/ui/input_result.h"
#include "platform/ui/node.h"
#include "platform/ui/vec2.h"

namespace platform::ui {

enum class ScrollAxis { kVertical, kHorizontal };

class ScrollView : public Node {
 public:
  static constexpr NodeKind kKind = NodeKind::kScrollView;

  explicit ScrollView(std::string name, ScrollAxis axis = ScrollAxis::kVertical);

  ScrollAxis axis() const { return axis_; }

  Vec2 position() const { return position_; }
  // Clamps each coordinate to 0..1 and fires `value_changed` when the position moves,
  // as a scroll from code moves the content just like a finger does.
  void SetPosition(Vec2 position);
  EventHandlers<Vec2>& value_changed() { return value_changed_; }

  // A user's drag to (x, y); refused while the view is not shown.
  InputResult UserScroll(double x, double y);

 private:
  ScrollAxis axis_;
  // Top of the content, where a vertical list starts.
  Vec2 position_{0, 1};
  EventHandlers<Vec2> value_changed_;
};

}  // namespace platform::ui
