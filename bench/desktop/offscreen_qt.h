// The Qt set-up the renderer benchmarks share: the app's fonts and theme, an application
// on the off-screen platform unless a display is there, and a phone-sized shown viewport,
// so widgets are polished, laid out and painted as in the window.
//
//   std::unique_ptr<QWidget> viewport = bench_support::ShownPhoneViewport();
//   desktop::QtRenderer renderer(*viewport);
//
// Threads: the benchmark's main thread.
#pragma once

#include <QWidget>
#include <memory>

#include "desktop/qt_renderer.h"

namespace bench_support {

// A new shown viewport; the first call makes the application.
std::unique_ptr<QWidget> ShownPhoneViewport();

// What the window's event loop does after a frame: delivers the events the change
// posted (polish and layout requests), lays the viewport out and paints it, and deletes
// the widgets the change dropped.
void LayOutAndPaint(desktop::QtRenderer& renderer);

}  // namespace bench_support
