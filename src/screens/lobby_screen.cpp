#include "screens/lobby_screen.h"

#include "client/account/lobby_frame_layout.h"
#include "client/foundation/app_context.h"
#include "client/foundation/user_data_manager.h"
#include "platform/ui/screen.h"

namespace screens {

void BuildLobbyScreen(platform::ui::Screen& screen, client::AppContext& context) {
  const client::LobbyFrameWidgets frame = client::BuildLobbyFrame(screen);
  screen.Attach<client::UserDataManager>(context, frame.banner);
}

}  // namespace screens
