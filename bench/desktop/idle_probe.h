// The idle measurement of a windowed program: once the event loop has run for a while,
// the CPU time the process spends during a stretch of wall time, per 16 ms frame, and
// its resident memory then. The result goes to the file named by MATKA_IDLE_REPORT as
// "<CPU microseconds per frame> <resident kB>", and the application quits.
//
//   StartIdleProbe();
//   return QApplication::exec();
//
// Threads: UI thread only, after the QApplication exists.
#pragma once

namespace bench_support {

inline constexpr char kIdleReportVariable[] = "MATKA_IDLE_REPORT";
inline constexpr int kFrameMs = 16;

void StartIdleProbe();

}  // namespace bench_support
