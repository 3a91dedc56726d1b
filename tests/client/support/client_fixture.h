// Everything a controller test needs around the controller: a scripted HTTP client, the
// frame loop over it, a manual clock, a store in a fresh folder, a screen host and a fresh
// run state, tied together in an AppContext. Time only moves through Advance().
//
//   ClientFixture f;
//   f.screens.Register("Lobby", ...); f.screens.Load("Lobby");
//   f.Advance(3);  // three seconds of frames, wall clock moving along
#pragma once

#include "client/foundation/app_context.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/screen_host.h"
#include "tests/support/scripted_http_client.h"
#include "tests/support/temp_dir.h"

namespace client {

class ClientFixture {
 public:
  // The wall clock starts at 2026-05-01T10:00:00+05:30.
  ClientFixture();

  // Runs frames of `step` seconds until `seconds` have passed, moving the wall clock and the
  // uptime with frame time. The last frame is shortened so the total is exact.
  void Advance(double seconds, double step = 0.1);

  test_support::ScriptedHttpClient http;
  platform::FrameLoop loop{http};
  platform::ManualClock clock;
  platform::TempDir dir;
  platform::Prefs prefs;
  platform::ui::ScreenHost screens{loop};
  RunState state;
  AppContext context;
};

}  // namespace client
