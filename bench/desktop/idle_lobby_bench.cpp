// The idle windowed Lobby against the yardstick window, launched in turns: the CPU each
// process spends per 16 ms frame while nothing happens, and its resident memory then.
// The Lobby is signed in to the reference server's demo over loopback with its replies
// in, its clock moving and Qt's event loop running it; the yardstick is a window of the
// same size whose 16 ms timer does nothing. The "above" counters are the Lobby's cost.
// The Lobby's news line moves all the time; the same line alone in a window of that
// size (news_line) is the part of the Lobby's CPU that a still screen would not spend,
// and above_news_line what the rest of the Lobby adds to it. The bare strip window is the
// floor under the news line: a plain Qt window that repaints a strip of its size every
// frame (strip_repaint_above), and one that only draws that strip into an image of its
// own (strip_into_image_above).
//
//   build/release/bench/desktop/desktop_idle_lobby_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/desktop/idle_probe.h"
#include "bench/desktop/launch.h"

namespace {

namespace fs = std::filesystem;

struct Idle {
  double cpu_us_per_frame = 0;
  double rss_kb = 0;
};

std::optional<Idle> MeasureIdle(const std::string& binary,
                                const fs::path& dir,
                                std::vector<std::string> args = {}) {
  const std::optional<std::string> report = bench_support::LaunchForReport(
      binary, std::move(args), bench_support::kIdleReportVariable, dir / "report");
  if (!report) return std::nullopt;
  Idle idle;
  std::istringstream in(*report);
  if (!(in >> idle.cpu_us_per_frame >> idle.rss_kb)) return std::nullopt;
  return idle;
}

void BM_IdleLobbyWindowAgainstTimerWindow(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("matka-idle-" + std::to_string(getpid()));
  fs::create_directories(dir);
  Idle lobby_total;
  Idle timer_total;
  double news_line_cpu_total = 0;
  double strip_repaint_cpu_total = 0;
  double strip_into_image_cpu_total = 0;
  for (auto _ : state) {
    const std::optional<Idle> timer = MeasureIdle(MATKA_IDLE_TIMER_WINDOW_BINARY, dir);
    const std::optional<Idle> strip_repaint = MeasureIdle(MATKA_IDLE_STRIP_WINDOW_BINARY, dir);
    const std::optional<Idle> strip_into_image =
        MeasureIdle(MATKA_IDLE_STRIP_WINDOW_BINARY, dir, {"--into-image"});
    const std::optional<Idle> news_line = MeasureIdle(MATKA_IDLE_NEWS_LINE_WINDOW_BINARY, dir);
    const std::optional<Idle> lobby = MeasureIdle(MATKA_IDLE_LOBBY_WINDOW_BINARY, dir);
    if (!timer || !strip_repaint || !strip_into_image || !news_line || !lobby) {
      state.SkipWithError("a window did not report its idle cost");
      break;
    }
    timer_total.cpu_us_per_frame += timer->cpu_us_per_frame;
    timer_total.rss_kb += timer->rss_kb;
    strip_repaint_cpu_total += strip_repaint->cpu_us_per_frame;
    strip_into_image_cpu_total += strip_into_image->cpu_us_per_frame;
    news_line_cpu_total += news_line->cpu_us_per_frame;
    lobby_total.cpu_us_per_frame += lobby->cpu_us_per_frame;
    lobby_total.rss_kb += lobby->rss_kb;
  }
  auto average = [](double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
  };
  state.counters["lobby_cpu_us_per_frame"] = average(lobby_total.cpu_us_per_frame);
  state.counters["timer_cpu_us_per_frame"] = average(timer_total.cpu_us_per_frame);
  state.counters["above_cpu_us_per_frame"] =
      average(lobby_total.cpu_us_per_frame - timer_total.cpu_us_per_frame);
  state.counters["news_line_above_cpu_us_per_frame"] =
      average(news_line_cpu_total - timer_total.cpu_us_per_frame);
  state.counters["strip_repaint_above_cpu_us_per_frame"] =
      average(strip_repaint_cpu_total - timer_total.cpu_us_per_frame);
  state.counters["strip_into_image_above_cpu_us_per_frame"] =
      average(strip_into_image_cpu_total - timer_total.cpu_us_per_frame);
  state.counters["above_news_line_cpu_us_per_frame"] =
      average(lobby_total.cpu_us_per_frame - news_line_cpu_total);
  state.counters["lobby_rss_MB"] = average(lobby_total.rss_kb / 1024);
  state.counters["timer_rss_MB"] = average(timer_total.rss_kb / 1024);
  state.counters["above_rss_MB"] = average((lobby_total.rss_kb - timer_total.rss_kb) / 1024);
  fs::remove_all(dir);
}
BENCHMARK(BM_IdleLobbyWindowAgainstTimerWindow)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
