// The cost of one idle frame with the Lobby built: the frame loop's tick and the
// renderer's pass over a tree that did not change.
//
//   build/release/bench/desktop/desktop_idle_frame_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <unistd.h>

#include "screens/client_app.h"
#include "bench/support/offscreen_app.h"
#include "desktop/qt_renderer.h"
#include "desktop/theme.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/manual_clock.h"

namespace {

// The Lobby's start-up requests stay in flight, as on a slow link.
using bench_support::SilentHttpClient;

QApplication& Qt() {
  static char name[] = "desktop_idle_frame_bench";
  return bench_support::OffscreenQt(name);
}

void BM_IdleLobbyFrame(benchmark::State& state) {
  desktop::ApplyTheme(Qt());
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("matka-idle-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    platform::ManualClock clock(*platform::ParseIso8601("2026-03-01T10:00:00+05:30"));
    SilentHttpClient http;
    screens::ClientApp app({"http://127.0.0.1:9/api/", "http://127.0.0.1:9/images/", "https://wa.me/"},
                           dir / "prefs.json", clock, http);
    app.Open();
    app.host().Load("Lobby");
    QWidget viewport;
    viewport.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
    viewport.show();
    desktop::QtRenderer renderer(viewport);
    // Past the Lobby's first timed work, so the frames measured are idle ones.
    for (int i = 0; i < 120; ++i) {
      clock.Advance(1.0 / 60);
      app.Tick(1.0 / 60);
      renderer.Render(app.host().current());
    }
    QApplication::processEvents();
    if (app.host().current_name() != "Lobby") {
      state.SkipWithError("the Lobby did not stay open");
      return;
    }
    for (auto _ : state) {
      app.Tick(1.0 / 60);
      renderer.Render(app.host().current());
    }
    renderer.Render(nullptr);
  }
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_IdleLobbyFrame)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
