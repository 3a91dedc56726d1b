/*
 * Stores one builder per screen name; a screen's contents are made when the host runs its builder.
 * The builders hold the context by reference, so it must outlive the host's use of them.
 */
#include "screens/screen_registry.h"

#include "client/foundation/app_context.h"
#include "client/foundation/screen_names.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "screens/lobby_screen.h"
#include "screens/login_screen.h"

namespace screens {

void RegisterScreens(platform::ui::ScreenHost& host, client::AppContext& context) {
  host.Register(client::kLoginScreen,
                [&context](platform::ui::Screen& screen) { BuildLoginScreen(screen, context); });
  host.Register(client::kLobbyScreen,
                [&context](platform::ui::Screen& screen) { BuildLobbyScreen(screen, context); });
}

}  // namespace screens
