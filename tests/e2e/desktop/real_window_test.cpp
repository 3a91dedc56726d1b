// matka-client --demo in a real X window under Xvfb, operated through the display server
// with pointer clicks and key presses (xdotool), as a person at the desktop would. Where to
// click and what the window must show come from a second client run in this process
// against the same demo server (the driver's render of the same screen): the test clicks
// at that client's widget positions and compares the window's pixels with its render, so
// no text is read off the screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "platform/ui/label.h"
#include "tests/e2e/desktop/child_process.h"
#include "tests/e2e/desktop/driven_client.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr char kMobile[] = "9876543210";
// Mid-day; the demo's last markets of the day are still open then.
constexpr char kNow[] = "2026-03-02T12:00:00+05:30";
constexpr seconds kStepBound{30};
// Mean difference per colour channel, 0 to 255, below which two renders of the same
// widget count as the same picture (the X server and the off-screen platform may
// smooth a glyph's edge differently).
constexpr double kSamePicture = 6.0;

// The mean difference per channel of `a` and `b` over `area`.
double Difference(const QImage& a, const QImage& b, QRect area) {
  area &= a.rect() & b.rect();
  if (area.isEmpty())
    return 255;
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * area.width() * area.height());
}

class RealWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/import"}) {
      ASSERT_TRUE(fs::exists(tool)) << tool << " is missing: run scripts/install-deps";
    }
    dir_ = fs::temp_directory_path() / ("matka-real-window-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    StartDisplay();
  }
  void TearDown() override {
    shadow_.reset();
    client_.reset();
    xvfb_.reset();
    // The app's demo server may still be closing its database when the app has ended, so
    // a file can vanish under the removal; what is left goes with the next run's.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  void StartDisplay() {
    int ready[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    xvfb_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                 "0", "600x1000x24", "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, std::vector<int>{ready[1]});
    close(ready[1]);
    std::string number;
    pollfd pfd{ready[0], POLLIN, 0};
    char chunk[32];
    while (number.find('\n') == std::string::npos && poll(&pfd, 1, 15000) > 0) {
      const ssize_t n = read(ready[0], chunk, sizeof chunk);
      if (n <= 0)
        break;
      number.append(chunk, static_cast<size_t>(n));
    }
    close(ready[0]);
    ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb did not start: " << xvfb_->Output();
    display_ = "DISPLAY=:" + number.substr(0, number.find('\n'));
  }

  std::optional<std::string> Tool(std::vector<std::string> args) {
    return RunTool(std::move(args), {display_}, seconds(10));
  }

  // The window as the X server holds it now.
  QImage GrabWindow() {
    std::optional<std::string> png = Tool({"/usr/bin/import", "-window", window_, "png:-"});
    QImage image;
    if (png)
      image.loadFromData(reinterpret_cast<const uchar*>(png->data()), png->size(), "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
  }

  // Grabs the window until `done` holds for a grab, within the bound; the last grab.
  QImage WaitForWindow(const std::string& what, const std::function<bool(const QImage&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kStepBound;
    QImage grab;
    do {
      grab = GrabWindow();
      if (!grab.isNull() && done(grab))
        return grab;
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "the window never showed " << what;
    return grab;
  }

  // Waits until the window draws the node at `path` as the in-process client does.
  QImage WaitUntilDrawnAlike(const std::string& path) {
    const QRect place = shadow_->PlaceOf(path);
    EXPECT_FALSE(place.isEmpty()) << path;
    const QImage expected = shadow_->Grab();
    const QImage grab = WaitForWindow(
        path, [&](const QImage& grab) { return Difference(grab, expected, place) < kSamePicture; });
    if (Difference(grab, expected, place) >= kSamePicture) {
      // Both pictures stay in the build folder, to see what differs.
      const std::string stem = std::string(MATKA_BINARY_DIR) + "/real-window-mismatch-";
      grab.save(QString::fromStdString(stem + "window.png"));
      expected.save(QString::fromStdString(stem + "expected.png"));
    }
    return grab;
  }

  // A pointer click at the centre of where the in-process client draws `path`.
  void Click(const std::string& path) {
    const QPoint at = shadow_->PlaceOf(path).center();
    ASSERT_TRUE(Tool({"/usr/bin/xdotool", "mousemove", "--window", window_, std::to_string(at.x()),
                      std::to_string(at.y()), "click", "1"}))
        << "click on " << path;
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(Tool({"/usr/bin/xdotool", "type", "--delay", "30", text})) << "typing " << text;
  }

  // The sum the window's captcha asks for: the one question, of the 81 there can be,
  // whose render matches the window's pixels best.
  int SolveCaptcha(const QImage& window) {
    auto& question = static_cast<platform::ui::Label&>(
        *shadow_->driver().app().host().current()->Find("captchaText"));
    const std::string real = question.text();
    int best_sum = 0;
    double best = 1e9;
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b) {
        question.SetText(std::to_string(a) + " + " + std::to_string(b) + " = ?");
        const double difference =
            Difference(window, shadow_->Grab(), shadow_->PlaceOf("captchaText"));
        if (difference < best) {
          best = difference;
          best_sum = a + b;
        }
      }
    }
    question.SetText(real);
    EXPECT_LT(best, kSamePicture);
    return best_sum;
  }

  fs::path dir_;
  std::string display_;
  std::string window_;
  std::string password_;  // the demo password the launcher printed
  std::unique_ptr<ChildProcess> xvfb_;
  std::unique_ptr<ChildProcess> client_;
  std::unique_ptr<DrivenClient> shadow_;
};

// Signing in with the keyboard and the pointer, entering the first market with a half
// open, staking 10 on the first number of Single Ank and submitting: the window's header
// then shows the wallet the server holds after the bet, 10 less than before.
TEST_F(RealWindowTest, PlacesABetWithPointerAndKeysAndShowsTheNewBalance) {
  std::vector<std::string> args = {MATKA_CLIENT_BINARY,
                                   "--demo",
                                   "--server",
                                   MATKA_SERVER_BINARY,
                                   "--data-dir",
                                   (dir_ / "data").string(),
                                   "--now",
                                   kNow,
                                   "--push",
                                   "off"};
  client_ = std::make_unique<ChildProcess>(
      std::move(args), std::vector<std::string>{display_, "QT_QPA_PLATFORM=xcb"});
  // The launcher keeps one demo password per data folder and prints it on the terminal.
  const std::optional<std::string> credentials =
      client_->WaitForLine("demo user: mobile ", kStepBound);
  ASSERT_TRUE(credentials) << client_->Output();
  std::smatch printed;
  ASSERT_TRUE(std::regex_search(*credentials, printed, std::regex(R"(password (\S+) \(kept)")));
  password_ = printed[1];
  const std::optional<std::string> announced = client_->WaitForLine("Demo server at ", kStepBound);
  ASSERT_TRUE(announced) << client_->Output();
  std::smatch url;
  ASSERT_TRUE(std::regex_search(*announced, url, std::regex(R"((http://\S+/api/))")));
  const std::string api_url = url[1];
  shadow_ = std::make_unique<DrivenClient>(
      api_url, api_url.substr(0, api_url.size() - 4) + "images/", dir_ / "shadow", kNow);

  const auto deadline = std::chrono::steady_clock::now() + kStepBound;
  while (window_.empty() && std::chrono::steady_clock::now() < deadline) {
    if (std::optional<std::string> found =
            Tool({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", "^Matka$"})) {
      window_ = found->substr(0, found->find('\n'));
    }
  }
  ASSERT_FALSE(window_.empty()) << "no window appeared: " << client_->Output();
  Tool({"/usr/bin/xdotool", "windowfocus", window_});

  // Sign in.
  shadow_->Ok(R"({"cmd":"advance","seconds":3})");
  shadow_->Ok(R"({"cmd":"settle"})");
  const QImage login = WaitUntilDrawnAlike("LoginWithPassword");
  const int answer = SolveCaptcha(login);
  Click("UsermobileLogin");
  Type(kMobile);
  Click("PasswordLogin");
  Type(password_);
  Click("captchaInput");
  Type(std::to_string(answer));
  Click("LoginWithPassword");
  shadow_->SignIn(kMobile, password_);
  const QImage lobby = WaitUntilDrawnAlike("HomeMainWallet");
  const std::string balance_before = shadow_->Text("HomeMainWallet");
  const QRect wallet = shadow_->PlaceOf("HomeMainWallet");

  // Both scroll the market list to its end, where the markets still open are; the window
  // by the mouse wheel over the list.
  shadow_->Ok(R"({"cmd":"scroll","path":"MarketGet.MarketContainerScroll","x":0,"y":0})");
  const QPoint list = shadow_->PlaceOf("MarketGet.MarketContainerScroll").center();
  ASSERT_TRUE(Tool({"/usr/bin/xdotool", "mousemove", "--window", window_, std::to_string(list.x()),
                    std::to_string(list.y()), "click", "--repeat", "40", "--delay", "10", "5"}));
  // The last market whose open half is in view and still open.
  std::string row_button;
  for (int row = 11; row >= 0 && row_button.empty(); --row) {
    const std::string path = "MarketGet.MarketContainer/" + std::to_string(row) + "/OpenMaketOpen";
    const QRect place = shadow_->PlaceOf(path);
    if (place.isEmpty() || place.bottom() >= shadow_->viewport().height())
      continue;
    WaitUntilDrawnAlike(path);
    shadow_->Ok(R"({"cmd":"tap","path":")" + path + "\"}");
    shadow_->Ok(R"({"cmd":"settle"})");
    if (shadow_->Shown("SelectMakretType"))
      row_button = path;
  }
  ASSERT_FALSE(row_button.empty()) << "no open market half in view at the end of the list";
  Click(row_button);
  WaitUntilDrawnAlike("PannaGetAPi.Container/0");

  // Single Ank: 10 on its first number, then submit.
  Click("PannaGetAPi.Container/0");
  shadow_->Ok(R"({"cmd":"tap","path":"PannaGetAPi.Container/0"})");
  shadow_->Ok(R"({"cmd":"settle"})");
  WaitUntilDrawnAlike("BetInputcontainer");
  Click("BetInputcontainer/InputPerfab/Amount");
  Type("10");
  Click("Submit");

  // The server's balance after the bet, as the in-process client fetches it.
  const QImage before = lobby;
  WaitForWindow("a new balance", [&](const QImage& grab) {
    return Difference(grab, before, wallet) > kSamePicture;
  });
  shadow_->Ok(R"({"cmd":"advance","seconds":5})");
  shadow_->Ok(R"({"cmd":"tap","path":"RotateImage"})");
  shadow_->Ok(R"({"cmd":"advance","seconds":3})");
  shadow_->Ok(R"({"cmd":"settle"})");
  const std::string balance_after = shadow_->Text("HomeMainWallet");
  EXPECT_EQ(std::stod(balance_after), std::stod(balance_before) - 10)
      << balance_before << " -> " << balance_after;
  const QImage shown = WaitUntilDrawnAlike("HomeMainWallet");
  EXPECT_GT(Difference(shown, before, wallet), kSamePicture);
  shown.save(QString::fromStdString(std::string(MATKA_BINARY_DIR) + "/real-window-after-bet.png"));
}

// Without any display the window is refused at start, saying how to run on a virtual one.
TEST(WindowWithoutDisplayTest, SaysHowToRunOnAVirtualDisplay) {
  const fs::path data =
      fs::temp_directory_path() / ("matka-no-display-" + std::to_string(getpid()));
  ChildProcess client({MATKA_CLIENT_BINARY, "--demo", "--data-dir", data.string()},
                      {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
  const std::optional<std::string> reason = client.WaitForLine("matka-client: ", kStepBound);
  ASSERT_TRUE(reason) << client.Output();
  EXPECT_NE(reason->find("xvfb-run"), std::string::npos) << *reason;
  EXPECT_EQ(client.WaitForExit(kStepBound), 2);
  fs::remove_all(data);
}

}  // namespace
}  // namespace desktop
