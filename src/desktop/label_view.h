// The widget of a label: a TextLabel that also honours the model's text effects, a font
// family of its own (Devanagari) and per-character corner colours, which it paints as a
// gradient over each glyph.
//
//   auto* view = new LabelView(parent);
//   view->ApplyEffects(label);  // after the content and colour are set
//
// Threads: UI thread only.
#pragma once

#include <vector>

#include "desktop/text_label.h"
#include "platform/ui/label.h"

namespace desktop {

class LabelView : public TextLabel {
 public:
  explicit LabelView(QWidget* parent) : TextLabel(parent) {}

  void ApplyEffects(const platform::ui::Label& label);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<platform::ui::GlyphCorners> glyph_colors_;
  QString family_;
};

}  // namespace desktop
