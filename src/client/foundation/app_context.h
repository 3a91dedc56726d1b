// What every controller reaches: the frame loop, the clocks, the store, the screens, the
// server addresses, the one way to the server and the run-scoped state. Built once by the
// program (or a test) and passed by reference; it owns nothing but the small ServerApi,
// which it makes from the API address and the store.
#pragma once

#include "client/foundation/exchange.h"
#include "client/foundation/run_state.h"
#include "client/foundation/service_urls.h"

namespace platform {
class Clock;
class FrameLoop;
class Prefs;
namespace ui {
class ScreenHost;
}
}  // namespace platform

namespace client {

struct AppContext {
  platform::FrameLoop& loop;
  platform::Clock& clock;
  platform::Prefs& prefs;
  platform::ui::ScreenHost& screens;
  ServiceUrls urls;
  RunState& state;
  ServerApi api{urls.api_url, prefs};
};

}  // namespace client
