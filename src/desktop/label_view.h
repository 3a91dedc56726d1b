// The widget of a label: a TextLabel that also honours the model's text effects, a font
// family of its own (Devanagari) and per-character corner colours, which it paints as a
// gradient over each glyph. A one-line label that runs past its box (the news line) moves
// every frame: it keeps its drawn text in a picture, so a move repaints without laying the
// text out again. Over a parent of one opaque colour (the news line's strip) the picture
// holds that colour beneath the text and the label is opaque: Qt then moves it by copying
// the pixels already drawn and paints only the columns that come into view, of the label
// and of its parent.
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
  // Whether the picture shows what the label would draw now.
  bool PictureIsCurrent() const;
  // Draws the picture anew when it is out of date. Never during a paint event: what Qt
  // draws into a picture from inside one is lost, and so is the rest of that paint.
  void RefreshPicture();
  // The parent's colour, which an opaque label draws beneath its text.
  QBrush Beneath() const;
  // Opaque over an opaque parent while it keeps a picture of its plain text.
  void UpdateOpacity();

  std::vector<platform::ui::GlyphCorners> glyph_colors_;
  QString family_;
  bool caches_drawing_ = false;
  bool drawing_cache_ = false;
  QPixmap drawn_;  // the text as last drawn; null once anything it shows changes
  QString drawn_text_;
  QBrush drawn_beneath_;
};

}  // namespace desktop
