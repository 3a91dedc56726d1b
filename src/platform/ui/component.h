// The base of the controllers attached to a screen. Start() runs once when the screen
// opens, after every component of the screen is constructed, in attach order; the
// screen stops a component (all its pending work cancelled) the moment the screen
// closes, and calls OnDestroy() just before destroying it at the end of that frame.
//
//   class Login : public Component { public: using Component::Component; void Start() override; };
//   Login& login = screen.Attach<Login>();
//
// Threads: UI thread only.
#pragma once

#include "platform/runtime/task_scope.h"

namespace platform::ui {

class Screen;
class ScreenHost;

class Component {
 public:
  explicit Component(Screen& screen);
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Start() {}
  virtual void OnDestroy() {}

  Screen& screen() const { return screen_; }
  ScreenHost& host() const;
  // The component's tasks, delayed calls and per-frame callbacks.
  platform::TaskScope& tasks() { return tasks_; }
  // True from the moment the component's screen closed or it was removed.
  bool stopped() const { return stopped_; }

  // Stops this component now and destroys it at the end of the frame, while its screen
  // stays (a second banner owner removing itself). Safe from the component's own code.
  void RemoveFromScreen();

 private:
  friend class Screen;

  void Stop();

  Screen& screen_;
  bool started_ = false;
  bool stopped_ = false;
  // Last member: whatever a derived controller holds, its pending work is already
  // cancelled by Stop() before any destructor runs, and this scope goes with the base.
  platform::TaskScope tasks_;
};

}  // namespace platform::ui
