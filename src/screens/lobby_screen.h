// The "Lobby" screen: the frame (header, side panel, marquee, panel stack, banner) with
// the banner's owner, and the features' panels and controllers as they land.
#pragma once

namespace client {
struct AppContext;
}
namespace platform::ui {
class Screen;
}

namespace screens {

void BuildLobbyScreen(platform::ui::Screen& screen, client::AppContext& context);

}  // namespace screens
