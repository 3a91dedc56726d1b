/*
 * Makes one application on the first viewport request and keeps it for the whole process.
 * LayOutAndPaint then does by hand, after a render, the work of an event loop.
 */
#include "bench/desktop/offscreen_qt.h"

#include <QApplication>

#include "desktop/app_font_set.h"
#include "desktop/theme.h"

namespace bench_support {

std::unique_ptr<QWidget> ShownPhoneViewport() {
  static int argc = 1;
  static char name[] = "matka-bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    desktop::UseAppFontSet(desktop::AppFontFiles());
    auto* made = new QApplication(argc, argv);
    desktop::ApplyTheme(*made);
    return made;
  }();
  (void)app;
  auto viewport = std::make_unique<QWidget>();
  viewport->resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  viewport->show();
  return viewport;
}

void LayOutAndPaint(desktop::QtRenderer& renderer) {
  QCoreApplication::sendPostedEvents();
  (void)renderer.Grab();
  // Deferred deletes are asked for by type, since outside an event loop the plain call above
  // leaves them queued.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace bench_support
