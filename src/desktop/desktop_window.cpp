/*
 * Owns the Qt side of the frame loop. The constructor draws the screen once and starts a timer;
 * each timeout runs Frame, which moves the clock, ticks the app and draws whatever screen is then
 * current. The app and the clock are only borrowed and must outlive the window.
 */
#include "desktop/desktop_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "desktop/theme.h"

namespace desktop {

namespace {
// About 60 frames a second; the frame loop gets the real time that passed.
constexpr int kFrameIntervalMs = 16;
}  // namespace

DesktopWindow::DesktopWindow(screens::ClientApp& app, platform::ManualClock* moving_clock)
    : app_(app),
      moving_clock_(moving_clock),
      viewport_(new QWidget(this)),
      renderer_(*viewport_) {
  setWindowTitle("Matka");
  resize(kPhoneWidth, kPhoneHeight);
  setMinimumSize(360, 640);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(viewport_);
  renderer_.Render(app_.host().current());
  since_last_frame_.start();
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Frame(); });
  timer_.start(kFrameIntervalMs);
}

// The renderer lets go of the screen while the app that owns it still exists.
DesktopWindow::~DesktopWindow() { renderer_.Render(nullptr); }

void DesktopWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    app_.host().PressBack();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DesktopWindow::Frame() {
  const double dt = static_cast<double>(since_last_frame_.restart()) / 1000.0;
  // The clock moves before the tick, so the app sees this frame's time: 16 ms gives 0.016.
  if (moving_clock_ != nullptr) moving_clock_->Advance(dt);
  app_.Tick(dt);
  if (app_.host().QuitRequested()) {
    timer_.stop();
    QApplication::quit();
    return;
  }
  renderer_.Render(app_.host().current());
}

}  // namespace desktop
