// The "Login" screen: the sign-in layout, and the controllers that drive it as they land.
#pragma once

namespace client {
struct AppContext;
}
namespace platform::ui {
class Screen;
}

namespace screens {

void BuildLoginScreen(platform::ui::Screen& screen, client::AppContext& context);

}  // namespace screens
