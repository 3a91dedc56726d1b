// Start-up measurement: when the environment names a report file in
// MATKA_FIRST_FRAME_REPORT, the first time `window` has been painted the probe writes
// "<wall clock ns at that moment> <resident memory in kB>" to the file and quits the
// application. The benchmark launches a program with the variable set and compares the
// moment with its own launch time; without the variable the probe does nothing.
//
//   InstallFirstFrameProbe(window);
//
// Threads: UI thread only.
#pragma once

class QWidget;

namespace desktop {

inline constexpr char kFirstFrameReportVariable[] = "MATKA_FIRST_FRAME_REPORT";

void InstallFirstFrameProbe(QWidget& window);

}  // namespace desktop
