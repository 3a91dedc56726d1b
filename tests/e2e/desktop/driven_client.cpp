/*
 * Builds the client, its driver and an off-screen phone-sized widget in one process, and steers
 * them with JSON command lines. Commands go through Send to the driver and are answered as text,
 * which the helpers search for what they need. Positions and pixels come from the renderer
 * instead, after the current screen has been drawn afresh. Time is virtual, so delays pass only
 * through commands.
 */
#include "tests/e2e/desktop/driven_client.h"

#include <gtest/gtest.h>

#include <regex>

#include "desktop/theme.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"

namespace desktop {

// `now` must be a valid ISO 8601 time, as the parsed value is used unchecked.
DrivenClient::DrivenClient(const std::string& api_url,
                           const std::string& image_url,
                           const std::filesystem::path& data_dir,
                           const std::string& now)
    : clock_(*platform::ParseIso8601(now)),
      http_(curl_, api_url, sent_),
      urls_{api_url, image_url, "https://wa.me/"} {
  std::filesystem::create_directories(data_dir);
  prefs_file_ = data_dir / platform::Prefs::kFileName;
  viewport_ = std::make_unique<QWidget>();
  viewport_->resize(kPhoneWidth, kPhoneHeight);
  viewport_->show();
  renderer_ = std::make_unique<QtRenderer>(*viewport_);
  measure_ = std::make_unique<QtTextMeasure>(renderer_.get(), kPhoneWidth);
  DriverServices services;
  // Every app made here shares the same preferences file, clock and HTTP client.
  services.make_app = [this] {
    return std::make_unique<screens::ClientApp>(urls_, prefs_file_, clock_, http_,
                                                screens::DeviceServices{.gallery_picker = &gallery_, .text_measure = measure_.get()});
  };
  services.manual_clock = &clock_;
  services.time = TimeSource::kVirtual;
  services.wait_for_network = [this](std::chrono::milliseconds timeout) {
    curl_.WaitForCompletion(timeout);
  };
  services.gallery = &gallery_;
  services.log = std::make_shared<platform::MemorySink>();
  services.requests = &sent_;
  services.renderer = renderer_.get();
  driver_ = std::make_unique<Driver>(std::move(services));
}

// The driver goes first because it holds plain pointers to the renderer and other members; the
// renderer goes before the widget it draws in.
DrivenClient::~DrivenClient() {
  driver_.reset();
  renderer_.reset();
}

std::string DrivenClient::Send(const std::string& command) {
  return driver_->Handle(command);
}

std::string DrivenClient::Ok(const std::string& command) {
  std::string answer = Send(command);
  EXPECT_TRUE(answer.starts_with("{\"ok\":true")) << command << " -> " << answer;
  return answer;
}

// The path is pasted into the JSON as it is, so it must not need escaping. An answer without the
// flag counts as not shown.
bool DrivenClient::Shown(const std::string& path) {
  return Send(R"({"cmd":"get","path":")" + path + "\"}").find("\"shown\":true") !=
         std::string::npos;
}

std::string DrivenClient::Text(const std::string& path) {
  const std::string answer = Send(R"({"cmd":"get","path":")" + path + "\"}");
  std::smatch match;
  // An escaped quote doesn't end the match, and escapes are returned undecoded.
  return std::regex_search(answer, match, std::regex(R"re("text":"((?:[^"\\]|\\.)*)")re"))
             ? match[1].str()
             : std::string();
}

void DrivenClient::SignIn(const std::string& mobile, const std::string& password) {
  std::smatch terms;
  const std::string question = Text("captchaText");
  // Accepts one-digit terms only: "4 + 7 = ?" gives 11.
  ASSERT_TRUE(std::regex_match(question, terms, std::regex(R"((\d) \+ (\d) = \?)"))) << question;
  const int answer = std::stoi(terms[1]) + std::stoi(terms[2]);
  Ok(R"({"cmd":"set","path":"UsermobileLogin","text":")" + mobile + "\"}");
  Ok(R"({"cmd":"set","path":"PasswordLogin","text":")" + password + "\"}");
  Ok(R"({"cmd":"set","path":"captchaInput","text":")" + std::to_string(answer) + "\"}");
  Ok(R"({"cmd":"tap","path":"LoginWithPassword"})");
  Ok(R"({"cmd":"settle"})");
  ASSERT_EQ(Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Lobby"})");
  // Moves the virtual clock on, then settles again for whatever that set off.
  Ok(R"({"cmd":"advance","seconds":2})");
  Ok(R"({"cmd":"settle"})");
}

void DrivenClient::Render() {
  renderer_->Render(driver_->app().host().current());
  // Sizes and positions are reliable only once the pending layout has been carried out.
  renderer_->FlushLayout();
}

QRect DrivenClient::PlaceOf(const std::string& path) {
  Render();
  platform::ui::Node* node = driver_->app().host().current()->Find(path);
  QWidget* widget = node != nullptr ? renderer_->WidgetFor(*node) : nullptr;
  if (widget == nullptr || !widget->isVisible())
    return QRect();
  return QRect(widget->mapTo(viewport_.get(), QPoint(0, 0)), widget->size());
}

QImage DrivenClient::Grab() {
  Render();
  return renderer_->Grab();
}

}  // namespace desktop
