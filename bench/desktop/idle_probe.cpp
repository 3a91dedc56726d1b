/*
 * Measures the process's own CPU time and memory through two chained one-shot timers, so it needs
 * a running event loop. The first timer lets start-up work settle; the second ends the measured
 * stretch, writes the report and quits. With no report variable set, no timer starts.
 */
#include "bench/desktop/idle_probe.h"

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <fstream>
#include <string>

namespace bench_support {

namespace {

constexpr int kWarmUpMs = 2000;
constexpr int kMeasuredMs = 6000;

double ProcessCpuMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto us = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
  return us(usage.ru_utime) + us(usage.ru_stime);
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    std::getline(status, key);
  }
  return 0;
}

}  // namespace

void StartIdleProbe() {
  const QByteArray report = qgetenv(kIdleReportVariable);
  if (report.isEmpty()) return;
  QTimer::singleShot(kWarmUpMs, [report] {
    auto* wall = new QElapsedTimer;
    wall->start();
    const double cpu_start = ProcessCpuMicroseconds();
    QTimer::singleShot(kMeasuredMs, [report, wall, cpu_start] {
      const double cpu = ProcessCpuMicroseconds() - cpu_start;
      // Frames come from elapsed time, not from counted ticks: 6000 ms / 16 is 375 frames, so
      // 750000 microseconds of CPU reports 2000.
      const double frames = static_cast<double>(wall->elapsed()) / kFrameMs;
      delete wall;
      std::ofstream(report.toStdString()) << cpu / frames << " " << ResidentKb() << "\n";
      QApplication::quit();
    });
  });
}

}  // namespace bench_support
