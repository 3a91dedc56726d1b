#include "screens/login_screen.h"

#include "client/account/login_layout.h"
#include "client/foundation/app_context.h"
#include "platform/ui/screen.h"

namespace screens {

void BuildLoginScreen(platform::ui::Screen& screen, client::AppContext& /*context*/) {
  client::BuildLoginLayout(screen);
}

}  // namespace screens
