// One run of the client: the preferences store, the frame loop, the run-scoped state and
// the screen host with the two screens registered, opened on "Login". The store's
// folder is the private data folder the profile picture is kept in. The program owns
// the clock and the HTTP client, so a restart (a new ClientApp) keeps time moving and
// the request record whole.
//
//   ClientApp app(urls, folder.FilePath(Prefs::kFileName), clock, http);
//   app.Open();  app.Tick(dt);
//
// Threads: UI thread only.
#pragma once

#include <filesystem>

#include "client/foundation/app_context.h"
#include "client/foundation/run_state.h"
#include "platform/device/image_codec.h"
#include "platform/net/http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/text_measure.h"

namespace screens {

// The program's device services that the controllers reach through the run state; any
// may be null (the feature then does without, as the run state documents).
struct DeviceServices {
  platform::UrlOpener* url_opener = nullptr;
  platform::PushMessaging* push_messaging = nullptr;
  platform::NotificationPermission* notification_permission = nullptr;
  platform::Clipboard* clipboard = nullptr;
  platform::GalleryPicker* gallery_picker = nullptr;
  // Null: PNG only.
  const platform::ImageCodec* image_codec = nullptr;
  // Null: every character counts as kHeadlessAdvance units wide.
  const platform::ui::TextMeasure* text_measure = nullptr;
};

class ClientApp {
 public:
  // The headless measurement: an average glyph and a phone's width, in screen units.
  static constexpr float kHeadlessAdvance = 9;
  static constexpr float kHeadlessWidth = 412;

  ClientApp(const client::ServiceUrls& urls, const std::filesystem::path& prefs_file,
            platform::Clock& clock, platform::HttpClient& http, DeviceServices devices = {});
  ~ClientApp();
  ClientApp(const ClientApp&) = delete;
  ClientApp& operator=(const ClientApp&) = delete;

  // Loads the first screen.
  void Open();
  void Tick(double dt) { loop_.Tick(dt); }

  platform::ui::ScreenHost& host() { return host_; }
  platform::FrameLoop& loop() { return loop_; }
  platform::Prefs& prefs() { return prefs_; }
  client::AppContext& context() { return context_; }

 private:
  // Members are destroyed in reverse order: the host goes first, so its screens cancel
  // their work while the context, the loop and the store they read still exist. The
  // context only holds a reference to the host, so it may be made before it.
  platform::Prefs prefs_;
  platform::PngImageCodec png_codec_;
  platform::ui::FixedAdvanceTextMeasure headless_measure_{kHeadlessAdvance, kHeadlessWidth};
  platform::FrameLoop loop_;
  client::RunState state_;
  client::AppContext context_;
  platform::ui::ScreenHost host_;
};

}  // namespace screens
