// The phone-sized window of matka-client: it runs the frame loop from a Qt timer with the
// real time between frames, draws the current screen after every frame, turns Escape
// into the device back key and closes when the app asks to quit.
//
//   DesktopWindow window(app, clock);
//   window.show();  QApplication::exec();
//
// Threads: UI thread only.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "screens/client_app.h"
#include "desktop/qt_renderer.h"
#include "platform/runtime/manual_clock.h"

namespace desktop {

class DesktopWindow : public QWidget {
 public:
  // `moving_clock` is the app's clock when it runs from a set start (--now): each frame
  // moves it by the frame's real time. Null with the system clock.
  DesktopWindow(screens::ClientApp& app, platform::ManualClock* moving_clock);
  ~DesktopWindow() override;

  QtRenderer& renderer() { return renderer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Frame();

  screens::ClientApp& app_;
  platform::ManualClock* moving_clock_;
  QWidget* viewport_;
  QtRenderer renderer_;
  QTimer timer_;
  QElapsedTimer since_last_frame_;
};

}  // namespace desktop
