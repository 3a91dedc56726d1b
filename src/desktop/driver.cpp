/*
 * Runs the app one command at a time: Handle parses a line and passes it to Dispatch, whose
 * handlers come back to Advance, Settle and Restart here. Driver runs frames only while it handles
 * a command, so on real time the next frame gets all the time since the last one. Virtual time
 * moves only in Advance.
 */
#include "desktop/driver.h"

#include <algorithm>

#include "desktop/driver_command.h"
#include "desktop/qt_renderer.h"

namespace desktop {

Driver::Driver(DriverServices services)
    : services_(std::move(services)), last_real_frame_(std::chrono::steady_clock::now()) {
  app_ = services_.make_app();
  app_->Open();
}

Driver::~Driver() {
  if (services_.renderer != nullptr) services_.renderer->Render(nullptr);
}

std::string Driver::Handle(std::string_view line) {
  // The parsed elements point into this parser's memory, so it must outlive Dispatch, and no
  // handler may keep the command.
  simdjson::dom::parser parser;
  Command command;
  if (parser.parse(line.data(), line.size()).get(command.root) != simdjson::SUCCESS ||
      !command.root.is_object()) {
    return ErrorReply("not a JSON object");
  }
  std::string_view cmd;
  if (command.root["cmd"].get(cmd) != simdjson::SUCCESS) return ErrorReply("missing \"cmd\"");
  command.cmd = std::string(cmd);
  return Dispatch(command);
}

void Driver::Advance(double seconds) {
  if (services_.time == TimeSource::kVirtual) {
    double left = seconds;
    // 0.12 s runs frames of 0.05, 0.05 and 0.02. The small bound drops the rounding residue of the
    // subtractions, which would otherwise add a frame.
    while (left > 1e-9) {
      const double step = std::min(left, kVirtualFrameSeconds);
      services_.manual_clock->Advance(step);
      app_->Tick(step);
      left -= step;
    }
    // Zero-length advance still runs one frame, so replies that arrived are handled.
    if (seconds <= 1e-9) app_->Tick(0);
    return;
  }
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));
  do {
    RealFrame();
    services_.wait_for_network(std::chrono::milliseconds(16));
  } while (std::chrono::steady_clock::now() < end);
}

void Driver::RealFrame() {
  const auto now = std::chrono::steady_clock::now();
  const double dt = std::chrono::duration<double>(now - last_real_frame_).count();
  last_real_frame_ = now;
  if (services_.manual_clock != nullptr) services_.manual_clock->Advance(dt);
  app_->Tick(dt);
}

bool Driver::Settle(double timeout_seconds) {
  // The timeout is real time even in virtual mode, where the frames here have zero length. A
  // timeout of 0 still gets one frame and one check.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeout_seconds));
  while (true) {
    if (services_.time == TimeSource::kVirtual) {
      app_->Tick(0);
    } else {
      RealFrame();
    }
    // Devices first: a call that ends between the two checks has already queued its
    // callback's work, which the loop then sees.
    const bool devices_idle = !services_.device_calls_pending || !services_.device_calls_pending();
    if (devices_idle && app_->loop().IsIdle()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    services_.wait_for_network(std::chrono::milliseconds(10));
  }
}

void Driver::Restart() {
  // The renderer holds pointers into the old screen: it lets go first.
  if (services_.renderer != nullptr) services_.renderer->Render(nullptr);
  // The old run is destroyed before the new one is made, so the two never share the data folder.
  app_.reset();
  app_ = services_.make_app();
  app_->Open();
}


}  // namespace desktop
