/*
 * An event filter waits for the window's first paint event, then queues a report that writes the
 * file and ends the event loop.
 */
#include "desktop/first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <string>

namespace desktop {

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // For "VmRSS:   51200 kB", dropping the six-character label leaves "   51200 kB"; stol skips
    // the blanks and stops at the unit, giving 51200.
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

class FirstFrameProbe : public QObject {
 public:
  FirstFrameProbe(QWidget& window, QString report) : QObject(&window), report_(std::move(report)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      watched->removeEventFilter(this);
      // Queued, so the paint that is starting has finished when the moment is taken.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    // False lets the paint go on to the window; true would swallow it.
    return false;
  }

 private:
  void Report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The temporary stream closes at the end of this statement, so the file is written before quit
    // is called.
    std::ofstream(report_.toStdString())
        << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << " "
        << ResidentKilobytes() << "\n";
    QApplication::quit();
  }

  QString report_;
  bool reported_ = false;
};

}  // namespace

void InstallFirstFrameProbe(QWidget& window) {
  const QString report = qEnvironmentVariable(kFirstFrameReportVariable);
  // The window is the probe's QObject parent and deletes it.
  if (!report.isEmpty()) new FirstFrameProbe(window, report);
}

}  // namespace desktop
