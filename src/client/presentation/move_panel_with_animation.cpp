/*
 * Moves a panel to one of two resting offsets through a single coroutine, which both public
 * methods start with their own target. Sliding in does not activate the panel, so one that was
 * closed by sliding out must be activated by the caller.
 */
#include "client/presentation/move_panel_with_animation.h"

#include <algorithm>

#include "platform/runtime/time_awaiter.h"

namespace client {

MovePanelWithAnimation::MovePanelWithAnimation(platform::ui::Screen& screen,
                                               platform::ui::Node* panel)
    : Component(screen), panel_(panel) {}

void MovePanelWithAnimation::MovePanel() {
  tasks().Start(MoveTo(kInPlace));
}

void MovePanelWithAnimation::MovePanelBack() {
  tasks().Start(MoveTo(kMovedOut));
}

platform::Task MovePanelWithAnimation::MoveTo(platform::ui::Vec2 target) {
  if (panel_ == nullptr)
    co_return;
  co_await platform::Wait(delay);
  // Read after the wait, so the motion begins from wherever the panel is by then.
  const platform::ui::Vec2 start = panel_->offset();
  const double duration = animationDuration;
  double elapsed = 0;
  double last = tasks().loop().FrameTime();
  while (elapsed < duration) {
    const double t = std::clamp(elapsed / duration, 0.0, 1.0);
    panel_->SetOffset({start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t});
    co_await platform::NextFrame();
    const double now = tasks().loop().FrameTime();
    elapsed += now - last;
    last = now;
  }
  // The loop stops short of the target: with 0.5 s and frames of 0.2 s, the last `t` drawn is 0.8.
  // A duration of zero skips the loop and lands here directly.
  panel_->SetOffset(target);
  // A panel moved out of sight is closed, so the back key never spends a press on it.
  if (target == kMovedOut)
    panel_->SetActive(false);
}

}  // namespace client
