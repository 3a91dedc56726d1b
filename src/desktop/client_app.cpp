/*
 * Wires the loop, the screen host and the preferences into one context, registers the screens with
 * it, opens at the login screen and flushes preferences on destruction.
 */
#include "desktop/client_app.h"

#include "screens/screen_registry.h"

namespace desktop {

ClientApp::ClientApp(const client::ServiceUrls& urls, const std::filesystem::path& prefs_file,
                     platform::Clock& clock, platform::HttpClient& http)
    : prefs_(prefs_file),
      loop_(http),
      host_(loop_),
      context_{loop_, clock, prefs_, host_, urls, state_} {
  screens::RegisterScreens(host_, context_);
}

ClientApp::~ClientApp() { prefs_.Flush(); }

void ClientApp::Open() { host_.Load(screens::kLoginScreen); }

}  // namespace desktop
