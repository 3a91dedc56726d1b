#include <gtest/gtest.h>

#include "client/presentation/hindi_text_fix.h"
#include "client/presentation/marquee_text.h"
#include "client/presentation/rainbow_text_effect.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_measure.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::GlyphCorners;
using platform::ui::Label;
using platform::ui::Panel;
using platform::ui::Screen;

// Ten units a character, a 400-unit line.
class TextEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.state.text_measure = &measure_;
    f_.screens.Register("Parts", [this](Screen& screen) {
      Panel& line = screen.Add<Panel>("Line");
      line.SetLayout({.preferred_width = 400});
      news_ = &line.Add<Label>("News", "ABCDEFGHIJ");
      news_->SetOffset({0, 7});
      title_ = &screen.Add<Label>("Title", "A B");
      heading_ = &screen.Add<Label>("Heading", "Details");
      marquee_ = &screen.Attach<MarqueeText>(f_.context, news_);
      rainbow_ = &screen.Attach<RainbowTextEffect>(f_.context, title_);
      screen.Attach<HindiTextFix>(heading_, "Noto Sans Devanagari");
    });
    f_.screens.Load("Parts");
  }

  platform::ui::FixedAdvanceTextMeasure measure_{10, 999};
  LobbyFixture f_;
  Label* news_ = nullptr;
  Label* title_ = nullptr;
  Label* heading_ = nullptr;
  MarqueeText* marquee_ = nullptr;
  RainbowTextEffect* rainbow_ = nullptr;
};

// A line narrower than its parent slides off the left edge whole, 100 units a second,
// before it comes back at the parent's width; y never moves.
TEST_F(TextEffectsTest, MarqueeScrollsFullyOffThenReentersAtTheRight) {
  EXPECT_EQ(marquee_->textWidth, 100);
  EXPECT_EQ(marquee_->parentWidth, 400);
  EXPECT_EQ(news_->overflow(), platform::ui::TextOverflow::kOverflow);
  f_.Advance(0.5);
  EXPECT_NEAR(news_->offset().x, -50, 1e-6);
  f_.Advance(0.5);
  EXPECT_NEAR(news_->offset().x, -100, 1e-6);  // just gone: x + width is not below 0 yet
  f_.Advance(0.1);
  EXPECT_NEAR(news_->offset().x, 400, 1e-6);
  f_.Advance(2);
  EXPECT_NEAR(news_->offset().x, 200, 1e-6);
  EXPECT_EQ(news_->offset().y, 7);
}

// A new text half way restarts at the right edge and is measured anew.
TEST_F(TextEffectsTest, ChangeTextRestartsAtTheRightEdge) {
  f_.Advance(0.3);
  marquee_->ChangeText("Results at nine");
  EXPECT_EQ(news_->text(), "Results at nine");
  EXPECT_EQ(marquee_->textWidth, 150);
  EXPECT_EQ(news_->offset().x, 400);
  f_.Advance(0.2);
  EXPECT_NEAR(news_->offset().x, 380, 1e-6);
}

// Corner colours at two times and along the text, rounded to 8 bits as a text mesh takes
// them; with speed 0 time makes no difference.
TEST_F(TextEffectsTest, RainbowCornersFollowTheWave) {
  auto corners = [](std::initializer_list<std::array<int, 3>> rgb) {
    GlyphCorners out;
    std::size_t k = 0;
    for (auto c : rgb) {
      out.corners[k++] = {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                          static_cast<std::uint8_t>(c[2]), 255};
    }
    return out;
  };
  const struct {
    std::size_t index;
    double seconds;
    float speed;
    GlyphCorners expected;
  } cases[] = {
      {0, 0.125, 2, corners({{191, 0, 64}, {89, 248, 1}, {115, 140, 255}, {115, 115, 115}})},
      {0, 0.625, 2, corners({{64, 0, 191}, {166, 242, 3}, {140, 115, 255}, {140, 140, 140}})},
      // One period (2) later, the same colours.
      {0, 1.125, 2, corners({{191, 0, 64}, {89, 248, 1}, {115, 140, 255}, {115, 115, 115}})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RainbowTextEffect::CornersOf(c.index, c.seconds, c.speed), c.expected)
        << c.index << " at " << c.seconds;
  }
  // Speed 0: the same at any time, different along the text.
  EXPECT_EQ(RainbowTextEffect::CornersOf(5, 0, 0), RainbowTextEffect::CornersOf(5, 40.3, 0));
  EXPECT_NE(RainbowTextEffect::CornersOf(5, 0, 0), RainbowTextEffect::CornersOf(4, 0, 0));
  EXPECT_EQ(RainbowTextEffect::CornersOf(5, 0, 0).corners[0],
            (platform::ui::Rgba8{0, 0, 255, 255}));
}

// Each frame colours the visible characters; the space gets none but keeps its index.
TEST_F(TextEffectsTest, RainbowSkipsSpacesButCountsThem) {
  f_.Advance(0.3);
  const double seconds = f_.clock.UptimeSeconds();
  const std::vector<GlyphCorners>& colours = title_->glyph_colors();
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours[0], RainbowTextEffect::CornersOf(0, seconds, 2));
  EXPECT_EQ(colours[1], GlyphCorners{});
  EXPECT_EQ(colours[2], RainbowTextEffect::CornersOf(2, seconds, 2));
}

// The Devanagari word replaces the laid-out text in the Devanagari face, and is logged.
TEST_F(TextEffectsTest, HindiTextFixShowsTheWordInADevanagariFace) {
  EXPECT_EQ(heading_->text(), "विवरण");
  EXPECT_EQ(heading_->font_family(), "Noto Sans Devanagari");
  EXPECT_EQ(f_.CountLogged("Displayed Text: विवरण"), 1);
}

}  // namespace
}  // namespace client
