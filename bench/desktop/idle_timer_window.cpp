// The yardstick for the idle Lobby: an empty phone-sized Qt Widgets window whose 16 ms
// timer does nothing, measured by the idle probe.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "bench/desktop/idle_probe.h"
#include "desktop/theme.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [] {});
  timer.start(bench_support::kFrameMs);
  window.show();
  bench_support::StartIdleProbe();
  return QApplication::exec();
}
