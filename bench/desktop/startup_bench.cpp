// Time from launching a program to its first painted frame, and its resident memory
// then: matka-client on the Login screen against an empty Qt Widgets window. Each
// iteration is one launch; the time is the program's own report minus the launch moment.
//
//   build/release/bench/desktop/desktop_startup_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/desktop/launch.h"
#include "desktop/first_frame_probe.h"

namespace {

namespace fs = std::filesystem;

struct Launch {
  double seconds = 0;
  long rss_kb = 0;
  bool ok = false;
};

Launch LaunchOnce(const std::string& binary, std::vector<std::string> args, const fs::path& dir) {
  const auto launched = std::chrono::system_clock::now();
  const std::optional<std::string> report =
      bench_support::LaunchForReport(binary, std::move(args), desktop::kFirstFrameReportVariable,
                                     dir / "report");
  if (!report) return {};
  long long reported_ns = 0;
  Launch launch;
  std::istringstream in(*report);
  if (!(in >> reported_ns >> launch.rss_kb)) return {};
  launch.seconds =
      (reported_ns - std::chrono::duration_cast<std::chrono::nanoseconds>(launched.time_since_epoch()).count()) / 1e9;
  launch.ok = true;
  return launch;
}

void RunLaunches(benchmark::State& state, const std::string& binary, bool is_client) {
  const fs::path dir = fs::temp_directory_path() / ("matka-startup-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<std::string> args;
  if (is_client) {
    // Nothing listens there: the Login screen opens and waits, as on a fresh install.
    args = {"--api-url", "http://127.0.0.1:9/api/", "--data-dir", (dir / "data").string()};
  }
  double rss_total = 0;
  for (auto _ : state) {
    const Launch launch = LaunchOnce(binary, args, dir);
    if (!launch.ok) {
      state.SkipWithError("the program did not report its first frame");
      break;
    }
    state.SetIterationTime(launch.seconds);
    rss_total += launch.rss_kb;
  }
  state.counters["rss_MB"] = benchmark::Counter(rss_total / 1024, benchmark::Counter::kAvgIterations);
  fs::remove_all(dir);
}

void BM_EmptyWindowFirstFrame(benchmark::State& state) {
  RunLaunches(state, MATKA_EMPTY_WINDOW_BINARY, false);
}
void BM_ClientFirstLoginFrame(benchmark::State& state) {
  RunLaunches(state, MATKA_CLIENT_BINARY, true);
}

BENCHMARK(BM_EmptyWindowFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientFirstLoginFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
