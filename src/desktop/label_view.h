// The widget of a label: a TextLabel that also honours the model's text effects, a font
// family of its own (Devanagari) and per-character corner colours, which it paints as a
// gradient over each glyph. A one-line label that runs past its box (the news line) moves
// every frame: it keeps its drawn text in a picture, so a move repaints without laying the
// text out again.
//
//   auto* view = new LabelView(parent);
//   view->ApplyEffects(label);  // after the content and colour are set
//
// Threads: UI thread only.
#pragma once

#include <QPixmap>
#include <vector>

#include "desktop/text_label.h"
#include "platform/ui/label.h"

namespace desktop {

class LabelView : public TextLabel {
 public:
  explicit LabelView(QWidget* parent) : TextLabel(parent) {}

  void ApplyEffects(const platform::ui::Label& label);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintCached();

  std::vector<platform::ui::GlyphCorners> glyph_colors_;
  QString family_;
  bool caches_drawing_ = false;
  bool drawing_cache_ = false;
  QPixmap drawn_;  // the text as last drawn; null once anything it shows changes
  QString drawn_text_;
};

}  // namespace desktop
