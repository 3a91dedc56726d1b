// Slides a panel in (to offset 0, 0) or out to the left (to -750, 0): after `delay`
// seconds it moves linearly over `animationDuration` seconds of frame time. A panel that
// has moved out is closed (inactive) once it gets there. A second motion
// started while one runs is not cancelled; both write the offset until they end.
//
//   screen.Attach<MovePanelWithAnimation>(side_panel);
//   mover.MovePanelBack();
//
// Threads: UI thread only.
#pragma once

#include "platform/runtime/task.h"
#include "platform/ui/component.h"
#include "platform/ui/node.h"
#include "platform/ui/vec2.h"

namespace client {

class MovePanelWithAnimation : public platform::ui::Component {
 public:
  static constexpr platform::ui::Vec2 kInPlace{0, 0};
  static constexpr platform::ui::Vec2 kMovedOut{-750, 0};

  MovePanelWithAnimation(platform::ui::Screen& screen, platform::ui::Node* panel);

  void MovePanel();
  void MovePanelBack();

  float animationDuration = 0.5f;
  float delay = 0.5f;

 private:
  platform::Task MoveTo(platform::ui::Vec2 target);

  platform::ui::Node* panel_;
};

}  // namespace client
