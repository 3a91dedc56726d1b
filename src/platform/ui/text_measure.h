// How wide things are drawn, for code that moves text by its size (the scrolling news
// line): a label's preferred width on one line, and a node's width as laid out. A service
// of the text renderer; the headless one counts characters.
//
//   const float width = measure.PreferredWidth(label);
//   if (label.offset().x + width < 0) ...
//
// Threads: UI thread only.
#pragma once

#include "platform/ui/label.h"
#include "platform/ui/node.h"

namespace platform::ui {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The width of the label's text on one line, unwrapped, in screen units.
  virtual float PreferredWidth(const Label& label) const = 0;
  // The node's width as the screen lays it out, in screen units.
  virtual float Width(const Node& node) const = 0;
};

// Headless: every character `advance` units wide; a node as wide as its preferred width,
// else `screen_width`.
class FixedAdvanceTextMeasure : public TextMeasure {
 public:
  FixedAdvanceTextMeasure(float advance, float screen_width)
      : advance_(advance), screen_width_(screen_width) {}
  float PreferredWidth(const Label& label) const override;
  float Width(const Node& node) const override;

 private:
  float advance_;
  float screen_width_;
};

}  // namespace platform::ui
