#include "desktop/label_view.h"

#include <gtest/gtest.h>

#include <QImage>

#include "desktop/qt_renderer.h"
#include "desktop/theme.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace desktop {
namespace {

using namespace platform::ui;

GlyphCorners Corners(Rgba8 left, Rgba8 right) {
  return {{left, left, right, right}};
}

// How many pixels of `image` are mostly `channel` (0 red, 2 blue).
int Dominated(const QImage& image, int channel) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int v[3] = {c.red(), c.green(), c.blue()};
      if (v[channel] > 150 && v[(channel + 1) % 3] < 60 && v[(channel + 2) % 3] < 60)
        ++count;
    }
  }
  return count;
}

// Corner colours paint each glyph: all red corners draw red ink, a left-red right-blue
// glyph draws both; without colours the look's white text has neither. A label's own
// font family and its one-line overflow reach the widget.
TEST(LabelViewTest, GlyphCornersFontAndOverflowReachTheWidget) {
  QWidget viewport;
  viewport.resize(kPhoneWidth, 200);
  viewport.show();
  QtRenderer renderer(viewport);
  Panel root("Root");
  Label& title = root.Add<Label>("Title", "MW MW");
  title.SetLayout(LayoutHints{.style_class = "brand"});
  renderer.Render(&root);
  const QRect place = renderer.WidgetFor(title)->geometry();
  auto ink = [&](int channel) {
    renderer.Render(&root);
    return Dominated(renderer.Grab().copy(place), channel);
  };
  EXPECT_EQ(ink(0), 0);
  const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  title.SetGlyphColors(std::vector<GlyphCorners>(5, Corners(red, red)));
  EXPECT_GT(ink(0), 20);
  EXPECT_EQ(ink(2), 0);
  title.SetGlyphColors(std::vector<GlyphCorners>(5, Corners(red, blue)));
  EXPECT_GT(ink(0), 5);
  EXPECT_GT(ink(2), 5);

  title.SetFontFamily("Noto Sans Devanagari");
  title.SetOverflow(TextOverflow::kOverflow);
  renderer.Render(&root);
  auto* view = static_cast<LabelView*>(renderer.WidgetFor(title));
  EXPECT_TRUE(view->font().families().contains("Noto Sans Devanagari"));
  EXPECT_FALSE(view->wordWrap());
}

}  // namespace
}  // namespace desktop
