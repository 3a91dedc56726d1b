// A pair of coordinates: a scroll position (0..1 each) or a node's offset in screen units.
//
//   scroll_view.SetPosition(Vec2{0.5, 1});
//   panel.SetOffset(Vec2{-750, 0});
//
// Threads: a plain value; any thread.
#pragma once

namespace platform::ui {

struct Vec2 {
  double x = 0;
  double y = 0;

  friend bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace platform::ui
