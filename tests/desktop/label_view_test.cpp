#include "desktop/label_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>

#include "desktop/qt_renderer.h"
#include "desktop/theme.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget_builders.h"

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

// The news line slides by copying what its strip already shows on screen and painting
// only what comes into view. After every move, a change of text among them, and the wrap
// back to the right, the strip on screen shows what drawing it afresh shows, with the
// strip's colour around the text.
TEST(LabelViewTest, SlidingLineOnScreenShowsWhatAFreshDrawingShows) {
  QWidget window;
  window.resize(kPhoneWidth, 100);
  QtRenderer renderer(window);
  Panel root("Root");
  Panel& strip = Styled(root.Add<Panel>("MarqueeLine"), "marquee-line", Arrangement::kOverlay);
  Label& news = AddStyledLabel(strip, "Marquee", "marquee",
                               "Welcome to the demo server. Results are declared by the operator.");
  news.SetOverflow(TextOverflow::kOverflow);
  renderer.Render(&root);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* strip_widget = renderer.WidgetFor(strip);
  const QColor strip_colour = strip_widget->palette().color(strip_widget->backgroundRole());
  struct Step {
    double x;
    const char* text;  // a new text with the move, or none
  };
  const Step steps[] = {{kPhoneWidth, nullptr}, {kPhoneWidth - 2, nullptr},
                        {300, nullptr},         {298.5, nullptr},
                        {120, nullptr},         {118, "Results at nine"},
                        {60, nullptr},          {-40, nullptr},
                        {-42, nullptr},         {-150, nullptr},
                        {kPhoneWidth, nullptr}, {kPhoneWidth - 1, nullptr}};
  for (const Step& step : steps) {
    if (step.text != nullptr)
      news.SetText(step.text);
    news.SetOffset(Vec2{step.x, 0});
    renderer.Render(&root);
    // The frames between: layout, then the paint of what changed, into the window's store.
    renderer.FlushLayout();
    QApplication::processEvents();
    const auto* store = static_cast<const QImage*>(window.backingStore()->paintDevice());
    const QRect place(strip_widget->mapTo(&window, QPoint()), strip_widget->size());
    const QImage on_screen = store->copy(place).convertToFormat(QImage::Format_RGB32);
    const QImage fresh = strip_widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(on_screen, fresh) << "at x " << step.x;
    EXPECT_EQ(on_screen.pixelColor(place.width() - 1, 0), strip_colour) << "at x " << step.x;
    EXPECT_EQ(on_screen.pixelColor(0, place.height() - 1), strip_colour) << "at x " << step.x;
  }
}

}  // namespace
}  // namespace desktop
