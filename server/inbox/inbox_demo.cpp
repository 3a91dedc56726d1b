/*
 * Fills a demo database with inbox messages and slider pictures drawn in memory. SeedInboxDemo()
 * writes the messages first, then has SlidePicture() blend each colour pair into a PNG that goes
 * to the store. It stops at the first failure and leaves earlier rows in place.
 */
#include "server/inbox/inbox_demo.h"

#include <array>
#include <cstdint>

#include "server/inbox/inbox_store.h"
#include "server/markets/png_encoder.h"

namespace server {
namespace {

struct DemoMail {
  const char* title;
  const char* body;
  int hours_ago;
};

// Listed oldest first, so that ids grow with the sending time; the inbox is listed by id, not by
// time.
constexpr std::array<DemoMail, 3> kMails = {{
    {"Welcome", "Welcome to the demo. Your wallet holds 1000 to try every game.", 48},
    {"New market", "Main Bazar now runs every day. Check its times in the market list.", 20},
    {"Deposit received", "Your deposit of 500 has been credited to your wallet.", 2},
}};

struct Rgb {
  uint8_t r, g, b;
};

// A 480 x 200 picture: a horizontal blend between two colours with a lighter band, so
// each slide is recognisable on screen.
std::optional<std::string> SlidePicture(Rgb from, Rgb to) {
  markets::RasterImage image;
  image.width = 480;
  image.height = 200;
  image.channels = 3;
  image.pixels.reserve(static_cast<size_t>(image.width) * image.height * 3);
  for (int y = 0; y < image.height; ++y) {
    // Rows 80 to 119, the middle fifth of the picture.
    const bool band = y >= 80 && y < 120;
    for (int x = 0; x < image.width; ++x) {
      for (auto [a, b] :
           {std::pair(from.r, to.r), std::pair(from.g, to.g), std::pair(from.b, to.b)}) {
        // Dividing by width - 1 makes the last column exactly the end colour. For red from 200 to
        // 250, column 240 gives 200 + 50 * 240 / 479 = 225. The arithmetic is in int, so a channel
        // that falls from left to right works too.
        int value = a + (b - a) * x / (image.width - 1);
        // Halfway to white: 225 becomes 240, and the result never exceeds 255.
        if (band)
          value = (value + 255) / 2;
        image.pixels.push_back(static_cast<uint8_t>(value));
      }
    }
  }
  return markets::EncodePng(image);
}

}  // namespace

Status SeedInboxDemo(Database& db, const DemoWorld& world) {
  const int64_t now = world.clock.NowUnixSeconds();
  for (const DemoMail& mail : kMails) {
    // Times are set back from the demo clock: 48 hours is 172800 seconds before now.
    Result<int64_t> id =
        inbox::AddMessage(db, world.demo_user, mail.title, mail.body, now - mail.hours_ago * 3600);
    if (!id.ok())
      return id.error();
  }
  const std::pair<Rgb, Rgb> colours[] = {
      {{200, 30, 60}, {250, 160, 40}},
      {{20, 90, 180}, {40, 200, 190}},
      {{60, 140, 40}, {220, 210, 60}},
  };
  for (const auto& [from, to] : colours) {
    std::optional<std::string> png = SlidePicture(from, to);
    if (!png)
      return Error{"Could not draw a demo slide", ""};
    Result<int> position = inbox::AddSlide(db, *png);
    if (!position.ok())
      return position.error();
  }
  return Status::Ok();
}

}  // namespace server
