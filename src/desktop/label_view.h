// The widget of a label: a QLabel that also honours the model's text effects, one line
// drawn past its rectangle (the news line), a font family of its own (Devanagari) and
// per-character corner colours, which it paints as a gradient over each glyph.
//
//   auto* view = new LabelView(parent);
//   view->ApplyEffects(label);  // after the text and colour are set
//
// Threads: UI thread only.
#pragma once

#include <QLabel>
#include <vector>

#include "platform/ui/label.h"

namespace desktop {

class LabelView : public QLabel {
 public:
  explicit LabelView(QWidget* parent) : QLabel(parent) {}

  void ApplyEffects(const platform::ui::Label& label);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<platform::ui::GlyphCorners> glyph_colors_;
  QString family_;
};

}  // namespace desktop
