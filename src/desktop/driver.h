// The automation protocol of matka-client --driver: one JSON command per line in, one
// JSON answer per line out ({"ok":true,...} or {"ok":false,"error":"..."}). Commands
// look at and operate the current screen as a user would, answer the gallery, run frames (on virtual time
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
#include <variant>
#include <vector>

#include "screens/client_app.h"
#include "desktop/client_settings.h"
#include "platform/device/gallery_picker.h"
#include "platform/net/recording_http_client.h"
#include "platform/log/memory_sink.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/node.h"

namespace desktop {

class QtRenderer;

struct DriverServices {
  // A new run of the app on the same clock, network and data folder.
  std::function<std::unique_ptr<screens::ClientApp>()> make_app;
  // The app's clock when the program set it (--now, --virtual-time), else null.
  platform::ManualClock* manual_clock = nullptr;
  // Virtual: only `advance` moves the clocks. Real: frames get the real time between
  // them, and a manual clock moves by it too.
  TimeSource time = TimeSource::kReal;
  // Blocks up to the given time until a network reply may be waiting.
  std::function<void(std::chrono::milliseconds)> wait_for_network;
  // Whether a device-service call (push token, gallery, permission) has not called back
  // yet; null when every service answers at once.
  std::function<bool()> device_calls_pending;
  // The gallery the app's picker asks; `pick` queues its next answer. Null: no `pick`.
  platform::ScriptedGalleryPicker* gallery = nullptr;
  std::shared_ptr<platform::MemorySink> log;
  const std::vector<platform::SentRequest>* requests = nullptr;
  QtRenderer* renderer = nullptr;
};

class Driver {
 public:
  explicit Driver(DriverServices services);
  ~Driver();

  // Answers one command line. After "quit", quit_requested() is true.
  std::string Handle(std::string_view line);
  bool quit_requested() const { return quit_requested_; }

  screens::ClientApp& app() { return *app_; }

  // The length of one frame while `advance` runs on virtual time: a whole number of
  // nanoseconds, so delays fall due on the frame they name.
  static constexpr double kVirtualFrameSeconds = 0.05;
  // The longest `advance` or `settle` timeout one command may ask for: a day, far inside
  // the range of the clocks' durations and a loop of frames that ends.
  static constexpr double kMaxWaitSeconds = 86400;

 private:
  struct Command;
  std::string Dispatch(const Command& command);

  // One handler per command; each returns the answer line.
  std::string RunScreen(const Command& command);
  std::string RunTree(const Command& command);  // "tree" and "get"
  std::string RunTap(const Command& command);
  std::string RunTextInput(const Command& command);  // "type" and "set"
  std::string RunToggle(const Command& command);
  std::string RunSelect(const Command& command);
  std::string RunScroll(const Command& command);
  std::string RunBack(const Command& command);
  std::string RunAdvance(const Command& command);
  std::string RunSettle(const Command& command);
  std::string RunPrefs(const Command& command);
  std::string RunPrefsSet(const Command& command);
  std::string RunRestart(const Command& command);
  std::string RunLog(const Command& command);
  std::string RunRequests(const Command& command);
  std::string RunScreenshot(const Command& command);
  std::string RunPick(const Command& command);
  std::string RunQuit(const Command& command);

  // The node at the command's "path" (the screen itself when `path_required` is off and
  // none is given), or why there is none.
  std::variant<platform::ui::Node*, std::string> Target(const Command& command,
                                                        bool path_required);
  // The same node as kind T, or why it is not one.
  template <typename T>
  std::variant<T*, std::string> TargetAs(const Command& command);

  void Advance(double seconds);
  bool Settle(double timeout_seconds);
  void Restart();
  // One frame on real time.
  void RealFrame();

  DriverServices services_;
  std::unique_ptr<screens::ClientApp> app_;
  bool quit_requested_ = false;
  std::chrono::steady_clock::time_point last_real_frame_;
};

}  // namespace desktop
