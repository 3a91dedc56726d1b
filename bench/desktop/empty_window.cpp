// The yardstick for matka-client's start-up: an empty Qt Widgets window of the same size,
// started and measured the same way (the first-frame probe).
#include <QApplication>
#include <QWidget>

#include "desktop/first_frame_probe.h"
#include "desktop/theme.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  desktop::InstallFirstFrameProbe(window);
  window.show();
  return QApplication::exec();
}
