// The settings and the Lobby's moving texts as a driver script sees them, in this process
// against a demo matka-server, drawn by the Qt renderer off screen.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>

#include "desktop/theme.h"
#include "tests/e2e/desktop/demo_world.h"
#include "tests/e2e/desktop/driven_client.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr char kPassword[] = "settings-demo";
constexpr char kNow[] = "2026-03-02T12:00:00+05:30";

class SettingsEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(world_.server(), nullptr) << world_.error();
    client_ = std::make_unique<DrivenClient>(
        world_.server()->api_url(), world_.server()->image_url(), world_.dir() / "data", kNow);
    client_->Ok(R"({"cmd":"advance","seconds":3.5})");
    client_->Ok(R"({"cmd":"settle"})");
    client_->SignIn("9876543210", kPassword);
  }

  // The colour drawn at the middle of the node at `path`.
  QColor ColourAtMiddleOf(const std::string& path) {
    const QRect place = client_->PlaceOf(path);
    EXPECT_FALSE(place.isEmpty()) << path;
    return client_->Grab().pixelColor(place.center());
  }

  DemoWorld world_{{"--demo-password", kPassword, "--now", kNow}};
  std::unique_ptr<DrivenClient> client_;
};

// A picture picked through the driver is drawn in the side panel, and still after the app
// restarts and signs in again from its stored token.
TEST_F(SettingsEndToEndTest, PickedPictureSurvivesRestart) {
  DrivenClient& c = *client_;
  QImage green(300, 200, QImage::Format_RGB32);
  green.fill(QColor(0, 200, 0));
  const fs::path photo = world_.dir() / "photo.png";
  ASSERT_TRUE(green.save(QString::fromStdString(photo.string()), "PNG"));

  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  c.Ok(R"({"cmd":"tap","path":"OpenSettings"})");
  c.Ok(R"({"cmd":"advance","seconds":0.5})");
  c.Ok(R"({"cmd":"pick","file":""})");
  c.Ok(R"({"cmd":"tap","path":"OpenGallery"})");
  EXPECT_FALSE(fs::exists(world_.dir() / "data" / "profile.png"));
  c.Ok(R"({"cmd":"pick","file":")" + photo.string() + "\"}");
  c.Ok(R"({"cmd":"tap","path":"OpenGallery"})");
  EXPECT_TRUE(fs::exists(world_.dir() / "data" / "profile.png"));
  EXPECT_EQ(ColourAtMiddleOf("profileImage"), QColor(0, 200, 0));

  c.Ok(R"({"cmd":"restart"})");
  c.Ok(R"({"cmd":"advance","seconds":3})");
  c.Ok(R"({"cmd":"settle"})");
  ASSERT_EQ(c.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Lobby"})");
  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  EXPECT_EQ(ColourAtMiddleOf("profileImage1"), QColor(0, 200, 0));
}

// The news line scrolls left 100 units a second as `get` reports its `x`, and comes back
// in from the right edge once it has gone.
TEST_F(SettingsEndToEndTest, MarqueeOffsetScrollsThroughTheDriver) {
  DrivenClient& c = *client_;
  auto x = [&] {
    const std::string answer = c.Ok(R"({"cmd":"get","path":"Marquee"})");
    const std::size_t at = answer.find("\"x\":");
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? 0.0 : std::stod(answer.substr(at + 4));
  };
  ASSERT_FALSE(c.Text("Marquee").empty());
  const double before = x();
  c.Ok(R"({"cmd":"advance","seconds":0.5})");
  EXPECT_NEAR(x(), before - 50, 1e-6);
  // Long enough for any line to leave: it is back within the window's width.
  double lowest = before;
  bool wrapped = false;
  for (int step = 0; step < 200 && !wrapped; ++step) {
    c.Ok(R"({"cmd":"advance","seconds":1})");
    const double now = x();
    wrapped = now > lowest;
    lowest = std::min(lowest, now);
  }
  EXPECT_TRUE(wrapped);
  EXPECT_LE(x(), kPhoneWidth);
}

}  // namespace
}  // namespace desktop
