// Holds the one current screen and switches screens by name. Loading a screen closes
// the current one at once (its components stop, their pending work cancelled) and
// destroys it at the end of the frame, so no code runs on a half-destroyed screen;
// the new screen is built by its registered builder, becomes current and its
// components start, all within the Load call.
//
//   host.Register("Login", [&](Screen& screen) { BuildLoginScreen(screen, context); });
//   host.Load("Login");
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/weak_handle.h"
#include "platform/ui/screen.h"

namespace platform::ui {

// Builds a screen's widget tree and attaches its components.
using ScreenBuilder = std::function<void(Screen&)>;

class ScreenHost {
 public:
  explicit ScreenHost(platform::FrameLoop& loop);
  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;
  ~ScreenHost();

  void Register(std::string name, ScreenBuilder builder);
  // False (logged, current screen kept) for a name nothing was registered under.
  bool Load(std::string_view name);

  // The current screen, the root of the tree the driver and the renderer show; null
  // before the first Load.
  Screen* current() const { return current_.get(); }
  // The current screen's name, empty before the first Load.
  std::string_view current_name() const;

  // The device back key. Pressed between frames, it reads as pressed during the whole
  // next frame (per-frame code polls it there) and is cleared when that frame ends;
  // pressed during a frame, for the rest of that frame.
  void PressBack();
  bool BackPressedThisFrame() const { return back_pressed_; }

  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }

 private:
  platform::FrameLoop& loop_;
  std::map<std::string, ScreenBuilder, std::less<>> builders_;
  std::unique_ptr<Screen> current_;
  std::vector<std::unique_ptr<Screen>> closed_;
  bool back_pressed_ = false;
  bool quit_requested_ = false;
  // End-of-frame actions hold a weak handle, so they do nothing once the host is gone.
  WeakHandleFactory<ScreenHost> weak_factory_{this};
};

}  // namespace platform::ui
