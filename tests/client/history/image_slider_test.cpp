#include "client/history/image_slider.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using test_support::ScriptedHttpClient;

std::string Png(int width) {
  platform::Bitmap bitmap{width, 1, std::vector<std::uint8_t>(width * 4, 200)};
  return platform::PngImageCodec().EncodePng(bitmap);
}

std::string SlideList(int count) {
  std::string body = "[";
  for (int k = 1; k <= count; ++k)
    body += (k > 1 ? "," : "") + std::string(R"({"status":1,"imageUrls":"slide-)") +
            std::to_string(k) + R"(.png"})";
  return body + "]";
}

class ImageSliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.prefs.SetString("Token", "token-abcdefgh-123");
    f_.OpenLobbyWith(LobbyFixture::Markets({}));
  }
  ImageSlider& Slider() { return *f_.screens.current()->FindComponent<ImageSlider>(); }
  double Position() {
    return static_cast<platform::ui::ScrollView&>(f_.NodeAt("KuchBI")).position().x;
  }
  // Answers the download of `path` and delivers it.
  void AnswerImage(const std::string& path, platform::HttpResult result) {
    f_.http.AnswerOldestTo(path, std::move(result));
    f_.loop.Tick(0);
  }

  LobbyFixture f_;
};

// The list is asked for once with the token; each picture is fetched from the image base
// and becomes a slide in the order the downloads finish; a failed or undecodable download
// is skipped.
TEST_F(ImageSliderTest, SlidesInArrivalOrderFailuresSkipped) {
  ASSERT_EQ(f_.SentTo("imageslider.php"), 1u);
  EXPECT_EQ(f_.http.sent().back().request.fields,
            (std::vector<platform::FormField>{{"Token", "token-abcdefgh-123"}}));
  f_.Answer("imageslider.php", SlideList(4));
  EXPECT_EQ(f_.CountLogged(SlideList(4)), 1);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(f_.SentTo("slide-" + std::to_string(k) + ".png"), 1u);
    EXPECT_EQ(f_.CountLogged("http://127.0.0.1:1/images/slide-" + std::to_string(k) + ".png"), 1);
  }
  EXPECT_EQ(f_.http.sent().back().request.method, platform::HttpMethod::kGet);

  const std::string wide = Png(3), narrow = Png(1);
  AnswerImage("slide-3.png", ScriptedHttpClient::Reply(200, wide));
  AnswerImage("slide-1.png", ScriptedHttpClient::Reply(404, "missing"));
  AnswerImage("slide-2.png", ScriptedHttpClient::Reply(200, "<html>not a picture</html>"));
  AnswerImage("slide-4.png", ScriptedHttpClient::Reply(200, narrow));
  auto& slides = static_cast<platform::ui::ListContainer&>(f_.NodeAt("contentParent"));
  ASSERT_EQ(slides.RowCount(), 2u);
  const auto& first = static_cast<platform::ui::Image*>(slides.Row(0))->picture();
  ASSERT_NE(first.bytes, nullptr);
  EXPECT_EQ(std::string(first.bytes->begin(), first.bytes->end()), wide);
  EXPECT_EQ(Slider().slide_count(), 2u);
  EXPECT_EQ(f_.CountLogged("Failed to download image: HTTP status 404"), 1);
}

// Every 5 s the view moves to the next slide: with three, 0.5, 1, 0, 0.5; with one it stays
// at 0; with none it never moves from where the user left it.
TEST_F(ImageSliderTest, PositionsEveryFiveSeconds) {
  struct Case {
    const char* name;
    int pictures;
    std::vector<double> positions;
  } cases[] = {{"three", 3, {0.5, 1, 0, 0.5}}, {"one", 1, {0, 0}}, {"none", 0, {0.25, 0.25}}};
  for (const Case& c : cases) {
    LobbyFixture f;
    f.OpenLobbyWith(LobbyFixture::Markets({}));
    f.Answer("imageslider.php", SlideList(c.pictures));
    for (int k = 1; k <= c.pictures; ++k) {
      f.http.AnswerOldestTo("slide-" + std::to_string(k) + ".png",
                            ScriptedHttpClient::Reply(200, Png(1)));
      f.loop.Tick(0);
    }
    auto& view = static_cast<platform::ui::ScrollView&>(f.NodeAt("KuchBI"));
    view.SetPosition({0.25, 0});
    f.Advance(4.9);
    EXPECT_DOUBLE_EQ(view.position().x, 0.25) << c.name << ": nothing before the first interval";
    for (std::size_t step = 0; step < c.positions.size(); ++step) {
      f.Advance(5);
      EXPECT_DOUBLE_EQ(view.position().x, c.positions[step]) << c.name << " step " << step;
    }
  }
}

// A failed list leaves no slides; its timer runs without effect.
TEST_F(ImageSliderTest, FailedListLeavesNoSlides) {
  f_.Answer("imageslider.php", "down", 500);
  f_.Advance(11);
  EXPECT_EQ(Slider().slide_count(), 0u);
  EXPECT_EQ(Slider().currentIndex(), 0);
  EXPECT_EQ(f_.SentTo(".png"), 0u);
}

}  // namespace
}  // namespace client
