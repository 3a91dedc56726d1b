// Text measurement by the desktop's look: a label's one-line width as the theme draws its
// style class, and a node's width as the renderer laid it out (the viewport's before the
// node is first drawn).
//
//   QtTextMeasure measure(&renderer, kPhoneWidth);
//   float width = measure.PreferredWidth(label);
//
// Threads: UI thread only, after the QApplication and its theme exist.
#pragma once

#include "platform/ui/text_measure.h"

namespace desktop {

class QtRenderer;

class QtTextMeasure : public platform::ui::TextMeasure {
 public:
  // `renderer` may be null: every node then counts as `fallback_width` wide.
  QtTextMeasure(const QtRenderer* renderer, int fallback_width)
      : renderer_(renderer), fallback_width_(fallback_width) {}

  float PreferredWidth(const platform::ui::Label& label) const override;
  float Width(const platform::ui::Node& node) const override;

 private:
  const QtRenderer* renderer_;
  int fallback_width_;
};

}  // namespace desktop
