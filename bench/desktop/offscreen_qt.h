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

namespace bench_support {

// A new shown viewport; the first call makes the application.
std::unique_ptr<QWidget> ShownPhoneViewport();

}  // namespace bench_support
