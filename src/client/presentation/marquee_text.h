// The Lobby's news line: the label slides left at `speed` screen units per second of
// frame time and, once its text has wholly left on the left, comes back in from the right
// edge of its parent. Widths come from the text renderer's measurement.
//
//   auto& marquee = screen.Attach<MarqueeText>(context, frame.Marquee);
//   marquee.ChangeText("Results at 9 pm");  // restarts from the right edge
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "client/foundation/app_context.h"
#include "platform/ui/component.h"
#include "platform/ui/label.h"

namespace client {

class MarqueeText : public platform::ui::Component {
 public:
  MarqueeText(platform::ui::Screen& screen, AppContext& context, platform::ui::Label* label);

  // Measures the text on one line and the parent's width, and lets the text run past the
  // label's rectangle unwrapped.
  void UpdateTextWidth();
  // Shows `newText` entering from the right edge.
  void ChangeText(std::string newText);

  void Start() override;

  platform::ui::Label* marqueeText;
  float speed = 100;
  // The label and its parent: their rectangles are what the widths are measured on.
  platform::ui::Label* textRect = nullptr;
  platform::ui::Node* parentRect = nullptr;
  float textWidth = 0;
  float parentWidth = 0;

 private:
  void Step(double dt);

  AppContext& context_;
};

}  // namespace client
