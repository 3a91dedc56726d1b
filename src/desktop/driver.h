// The automation protocol of matka-client --driver: one JSON command per line in, one
// JSON answer per line out ({"ok":true,...} or {"ok":false,"error":"..."}). Commands
// look at and operate the current screen as a user would, run frames (on virtual time
// when the program was started so), read the store, the log and the requests sent,
// restart the app and take screenshots with the desktop renderer.
//
//   Driver driver(services);
//   std::string answer = driver.Handle(R"({"cmd":"tap","path":"LoginPanel/LoginWithPassword"})");
//
// Threads: UI thread only.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/client_app.h"
#include "desktop/client_settings.h"
#include "desktop/recording_http_client.h"
#include "platform/log/memory_sink.h"
#include "platform/runtime/manual_clock.h"

namespace desktop {

class QtRenderer;

struct DriverServices {
  // A new run of the app on the same clock, network and data folder.
  std::function<std::unique_ptr<ClientApp>()> make_app;
  // The app's clock when the program set it (--now, --virtual-time), else null.
  platform::ManualClock* manual_clock = nullptr;
  // Virtual: only `advance` moves the clocks. Real: frames get the real time between
  // them, and a manual clock moves by it too.
  TimeSource time = TimeSource::kReal;
  // Blocks up to the given time until a network reply may be waiting.
  std::function<void(std::chrono::milliseconds)> wait_for_network;
  std::shared_ptr<platform::MemorySink> log;
  const std::vector<SentRequest>* requests = nullptr;
  QtRenderer* renderer = nullptr;
};

class Driver {
 public:
  explicit Driver(DriverServices services);
  ~Driver();

  // Answers one command line. After "quit", quit_requested() is true.
  std::string Handle(std::string_view line);
  bool quit_requested() const { return quit_requested_; }

  ClientApp& app() { return *app_; }

  // The length of one frame while `advance` runs on virtual time: a whole number of
  // nanoseconds, so delays fall due on the frame they name.
  static constexpr double kVirtualFrameSeconds = 0.05;

 private:
  struct Command;
  std::string Dispatch(const Command& command);

  void Advance(double seconds);
  bool Settle(double timeout_seconds);
  void Restart();
  // One frame on real time.
  void RealFrame();

  DriverServices services_;
  std::unique_ptr<ClientApp> app_;
  bool quit_requested_ = false;
  std::chrono::steady_clock::time_point last_real_frame_;
};

// Whether form field `name` of `endpoint` carries a secret (a token, password, one-time
// code or reference, push token), which the driver shows as "***".
bool IsSecretField(std::string_view endpoint, std::string_view name);

}  // namespace desktop
