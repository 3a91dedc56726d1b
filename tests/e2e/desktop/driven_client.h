// matka-client's driver run inside the test process against a real server: the same
// commands as `matka-client --driver --virtual-time`, with the Qt widgets at hand, so a
// test can look at where things are drawn and at the pixels (off screen).
//
//   DrivenClient client(server.api_url(), server.image_url(), dir / "data",
//   "2026-03-01T12:00:00+05:30"); client.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})"); QRect place
//   = client.PlaceOf("SidePanel");
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/foundation/service_urls.h"
#include "desktop/driver.h"
#include "desktop/qt_renderer.h"
#include "desktop/qt_text_measure.h"
#include "platform/device/gallery_picker.h"
#include "platform/log/memory_sink.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/manual_clock.h"

namespace desktop {

class DrivenClient {
 public:
  // `image_url` may be empty when no picture is looked at.
  DrivenClient(const std::string& api_url,
               const std::string& image_url,
               const std::filesystem::path& data_dir,
               const std::string& now);
  ~DrivenClient();

  // The driver's answer to one command line.
  std::string Send(const std::string& command);
  // Sends a command that must succeed (a test failure otherwise).
  std::string Ok(const std::string& command);
  // Whether the node at `path` exists and is shown.
  bool Shown(const std::string& path);
  // A text field's or label's text.
  std::string Text(const std::string& path);
  // Signs the demo user in from the Login panel (the captcha solved from the model) and
  // waits for the Lobby's figures.
  void SignIn(const std::string& mobile, const std::string& password);

  // Draws the current screen and lays it out.
  void Render();
  // Where the node at `path` is drawn, in window coordinates (empty when it is not).
  QRect PlaceOf(const std::string& path);
  QImage Grab();

  Driver& driver() { return *driver_; }
  QtRenderer& renderer() { return *renderer_; }
  QWidget& viewport() { return *viewport_; }

 private:
  platform::ManualClock clock_;
  platform::ScriptedGalleryPicker gallery_;
  platform::CurlHttpClient curl_;
  std::vector<platform::SentRequest> sent_;
  platform::RecordingHttpClient http_;
  client::ServiceUrls urls_;
  std::filesystem::path prefs_file_;
  std::unique_ptr<QWidget> viewport_;
  std::unique_ptr<QtRenderer> renderer_;
  std::unique_ptr<QtTextMeasure> measure_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace desktop
