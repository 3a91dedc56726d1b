// The Lobby as the app builds it, signed in as the demo user against a reference server on
// loopback with the demo world: real transfers, a store file, the real frame loop, and a
// manual clock set to the server's morning. Admin commands run before OpenLobby() shape
// the world the Lobby loads.
//
//   SignedInLobby lobby;
//   lobby.Admin({"add-market", "--name", "Night", "--open", "20:00", "--close", "21:00"});
//   lobby.OpenLobby();
//   lobby.Tap("OpenRules");
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/recording_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {

class SignedInLobby {
 public:
  static constexpr char kNow[] = "2026-05-01T10:00:00+05:30";

  // Starts the server and signs in; a test failure when either does not work.
  SignedInLobby();
  ~SignedInLobby();

  bool started() const { return server_ != nullptr && signed_in_; }
  // An admin command on the server's database; a test failure when it exits non-zero.
  std::string Admin(const std::vector<std::string>& args);
  // Signs in again, so the signed-in record holds what admin commands changed since
  // (the special range, for one).
  void SignIn();
  // Loads the Lobby and waits until its start-up loads are done.
  void OpenLobby();
  // Runs frames until `done` holds (false when the real-time bound passed first).
  bool RunUntil(const std::function<bool()>& done);
  // Runs frames until no request is in flight.
  bool Settle();
  // Runs `seconds` of frames, moving the manual clock with them.
  void AdvanceFrames(double seconds);

  platform::ui::Screen& screen() { return *screens_.current(); }
  // Presses a shown button; a test failure when it is missing or refused.
  void Tap(std::string_view path);
  std::string Text(std::string_view path);
  // The requests sent so far, in order, with their fields.
  const std::vector<platform::SentRequest>& sent() const { return sent_; }

  test_support::ReferenceServer& server() { return *server_; }
  platform::Prefs& prefs() { return prefs_; }
  AppContext& context() { return *context_; }
  platform::FrameLoop& loop() { return loop_; }
  platform::CurlHttpClient& curl() { return curl_; }
  RunState& state() { return state_; }
  platform::ManualClock& clock() { return clock_; }

 private:
  std::unique_ptr<test_support::ReferenceServer> server_;
  bool signed_in_ = false;
  platform::TempDir dir_;
  platform::Prefs prefs_{dir_.FilePath("prefs.json")};
  platform::CurlHttpClient curl_;
  std::vector<platform::SentRequest> sent_;
  platform::RecordingHttpClient recorder_{curl_, "", sent_};
  platform::FrameLoop loop_{recorder_};
  platform::ManualClock clock_;
  platform::ui::ScreenHost screens_{loop_};
  RunState state_;
  std::unique_ptr<AppContext> context_;
};

}  // namespace client
