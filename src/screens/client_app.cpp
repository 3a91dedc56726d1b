/*
 * Wires one run of the client together. The constructor builds the services, copies the device
 * pointers into the run state and registers the screens; nothing loads until Open.
 */
#include "screens/client_app.h"

#include "client/foundation/screen_names.h"
#include "screens/screen_registry.h"

namespace screens {

ClientApp::ClientApp(const client::ServiceUrls& urls, const std::filesystem::path& prefs_file,
                     platform::Clock& clock, platform::HttpClient& http,
                     DeviceServices devices)
    : prefs_(prefs_file),
      loop_(http),
      context_{loop_, clock, prefs_, host_, urls, state_},
      host_(loop_) {
  state_.url_opener = devices.url_opener;
  state_.push_messaging = devices.push_messaging;
  state_.notification_permission = devices.notification_permission;
  state_.clipboard = devices.clipboard;
  state_.gallery_picker = devices.gallery_picker;
  // The fallbacks are members of this object, so these pointers must not outlive it.
  state_.image_codec = devices.image_codec != nullptr ? devices.image_codec : &png_codec_;
  state_.data_folder = prefs_file.parent_path();
  state_.text_measure = devices.text_measure != nullptr ? devices.text_measure : &headless_measure_;
  screens::RegisterScreens(host_, context_);
}

// The body runs before members are destroyed, so the flush happens while the host still exists.
ClientApp::~ClientApp() { prefs_.Flush(); }

void ClientApp::Open() { host_.Load(client::kLoginScreen); }

}  // namespace screens
