// Registers the app's two screens with the host under their names, "Login" and "Lobby".
//
//   screens::RegisterScreens(host, context);
//   host.Load(client::kLoginScreen);
#pragma once

namespace client {
struct AppContext;
}
namespace platform::ui {
class ScreenHost;
}

namespace screens {

void RegisterScreens(platform::ui::ScreenHost& host, client::AppContext& context);

}  // namespace screens
